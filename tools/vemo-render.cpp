// vemo-render: one VemoXPButton on a headless form, drawn to an RGBA PNG.
//
// The control runs as in a program: shown, its properties written through their property
// writes in the order given, one Refresh, then the state reached through real input. With
// --loaded it is loaded instead, as from a form file: the values stored, then shown.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "button/props/property_table.h"
#include "button/props/value_codec.h"
#include "button/vemo_xp_button.h"
#include "command_line/command_line.h"
#include "platform/forms/controls/font.h"
#include "platform/forms/controls/image_list.h"
#include "platform/forms/error.h"
#include "platform/forms/pictures/picture.h"
#include "tools/common/button_stage.h"

namespace {

using vemo::VemoXPButton;

using command_line::ParseColor;
using command_line::ParseInteger;
using command_line::UsageError;

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::int32_t ParseInt32(const std::string& text) {
  const std::int64_t v = ParseInteger(text);
  if (v < INT32_MIN || v > INT32_MAX) throw UsageError(fmt::format("out of range: {}", text));
  return static_cast<std::int32_t>(v);
}

// The text of a --set as a value of the row's kind, by the kind's codec; `b` holds the value
// the text may build on (a font's size).
vemo::Value ParseValue(const VemoXPButton& b, const vemo::MemberRow& row, const std::string& text) {
  try {
    return vemo::CodecOf(row.kind).parse(text, row.get != nullptr ? row.get(b) : vemo::Value());
  } catch (const vemo::ValueTextError& e) {
    throw UsageError(e.what());
  }
}

// The property a NAME=VALUE names (without regard to case), and its value's text.
std::pair<const vemo::MemberRow*, std::string> Assignment(const std::string& assignment) {
  const std::size_t eq = assignment.find('=');
  if (eq == std::string::npos || eq == 0) {
    throw UsageError(fmt::format("--set wants NAME=VALUE, got: {}", assignment));
  }
  const std::string name = assignment.substr(0, eq);
  const vemo::MemberRow* row = vemo::FindMember(name);
  if (row == nullptr || row->set == nullptr) {
    throw UsageError(fmt::format("no writable property named {}", name));
  }
  return {row, assignment.substr(eq + 1)};
}

// NAME=VALUE through the property's own write.
void Apply(VemoXPButton& button, const std::string& assignment) {
  const auto [row, text] = Assignment(assignment);
  row->set(button, ParseValue(button, *row, text));
}

// NAME=VALUE into a property store under the property's key, as a form file holds it. The
// font's attributes are stored with the font.
void Store(forms::PropertyBag& bag, const VemoXPButton& fresh, const std::string& assignment) {
  const auto [row, text] = Assignment(assignment);
  const vemo::Value value = ParseValue(fresh, *row, text);
  if (!row->key.empty()) {
    vemo::StoreValue(bag, *row, value);
    return;
  }
  const vemo::MemberRow& fontRow = vemo::MemberOf(vemo::Member::Font);
  forms::FontPtr font = bag.ReadFont(fontRow.key, fresh.Font()->Clone());
  switch (row->id) {
    case vemo::Member::FontBold:
      font->SetBold(std::get<bool>(value));
      break;
    case vemo::Member::FontItalic:
      font->SetItalic(std::get<bool>(value));
      break;
    case vemo::Member::FontUnderline:
      font->SetUnderline(std::get<bool>(value));
      break;
    case vemo::Member::FontSize:
      font->SetSize(static_cast<float>(std::get<std::int64_t>(value)));
      break;
    case vemo::Member::FontName:
      font->SetName(std::get<std::string>(value));
      break;
    default:
      throw UsageError(
          fmt::format("{} is not kept with a form, so --loaded cannot set it", row->name));
  }
  vemo::StoreValue(bag, fontRow, font);
}

std::string Hex(std::uint32_t color) {
  return fmt::format("0x{:06X}", color);
}
std::string Rect(const gdi::RECT& r) {
  return fmt::format("{},{},{},{}", r.left, r.top, r.right, r.bottom);
}
std::string Bool(bool b) {
  return b ? "True" : "False";
}

void Dump(const vemo::ButtonState& s) {
  const std::pair<const char*, std::string> lines[] = {
      {"clrFace", Hex(s.clrFace)},
      {"clrLight", Hex(s.clrLight)},
      {"clrHighlight", Hex(s.clrHighlight)},
      {"clrShadow", Hex(s.clrShadow)},
      {"clrDarkShadow", Hex(s.clrDarkShadow)},
      {"clrText", Hex(s.clrText)},
      {"clrTextOver", Hex(s.clrTextOver)},
      {"clrMask", Hex(s.clrMask)},
      {"clrFaceLight", Hex(s.clrFaceLight)},
      {"clrSelect", Hex(s.clrSelect)},
      {"clrSelectLight", Hex(s.clrSelectLight)},
      {"rcCaption", Rect(s.rcCaption)},
      {"rcCaptionDown", Rect(s.rcCaptionDown)},
      {"rcFocus", Rect(s.rcFocus)},
      {"captionW", std::to_string(s.captionW)},
      {"captionH", std::to_string(s.captionH)},
      {"picX", std::to_string(s.picX)},
      {"picY", std::to_string(s.picY)},
      {"picW", std::to_string(s.picW)},
      {"picH", std::to_string(s.picH)},
      {"ctlWidth", std::to_string(s.ctlWidth)},
      {"ctlHeight", std::to_string(s.ctlHeight)},
      {"lastState", std::to_string(static_cast<int>(s.lastState))},
      {"lastCaptionState", std::to_string(static_cast<int>(s.lastCaptionState))},
      {"lastButton", std::to_string(s.lastButton)},
      {"lastKey", std::to_string(s.lastKey)},
      {"isOver", Bool(s.isOver)},
      {"hasFocus", Bool(s.hasFocus)},
      {"canRedraw", Bool(s.canRedraw)},
      {"Value", Bool(s.value)},
  };
  for (const auto& [name, value] : lines) std::cout << name << '\t' << value << '\n';
}

struct Options {
  std::string size;
  std::vector<std::string> sets;
  std::string state = "normal";
  bool focus = false;
  bool isDefault = false;
  bool design = false;
  std::optional<std::string> parentColor;
  std::string parentPicture;
  std::vector<std::string> imageList;
  bool loaded = false;
  int scale = 1;
  bool dump = false;
  std::string out;
};

int Render(const Options& o) {
  // Checked here rather than by the parser, which would report them before an unknown option.
  if (o.size.empty()) throw UsageError("--size WxH is required");
  if (o.out.empty()) throw UsageError("--out FILE.png is required");
  int width = 0, height = 0;
  {
    const std::size_t x = Lower(o.size).find('x');
    if (x == std::string::npos) throw UsageError("--size wants WxH, e.g. 97x25");
    width = ParseInt32(o.size.substr(0, x));
    height = ParseInt32(o.size.substr(x + 1));
    // At most 4096 device pixels a side, whatever the scale.
    const int most = 4096 / o.scale;
    if (width <= 0 || height <= 0 || width > most || height > most) {
      throw UsageError(fmt::format("--size: each side from 1 to {} pixels", most));
    }
  }
  constexpr int kMargin = 10;
  tools::ButtonStage stage({width, height}, kMargin, o.scale);
  forms::Form& form = stage.Form();
  form.SetUserMode(!o.design);
  if (o.parentColor) form.SetBackColor(ParseColor(*o.parentColor));
  if (!o.parentPicture.empty()) form.SetPicture(forms::LoadPicture(o.parentPicture));
  if (!o.imageList.empty()) {
    forms::ImageList& list = form.AddImageList(std::string(VemoXPButton::kImageListName));
    for (const std::string& file : o.imageList) list.Add(forms::LoadPicture(file));
  }
  // Loaded, the control reads the values as stored with a form, before it is first shown.
  forms::PropertyBag stored;
  if (o.loaded) {
    const VemoXPButton fresh;
    for (const std::string& set : o.sets) Store(stored, fresh, set);
  }
  VemoXPButton& button = stage.Show(o.loaded ? &stored : nullptr, o.focus, o.isDefault);
  if (!o.loaded) {
    for (const std::string& set : o.sets) Apply(button, set);
    button.Refresh();
  }
  stage.Reach(o.state == "hover"      ? tools::ButtonInput::Hover
              : o.state == "pressed"  ? tools::ButtonInput::Pressed
              : o.state == "disabled" ? tools::ButtonInput::Disabled
                                      : tools::ButtonInput::Normal);

  if (o.dump) Dump(button.State());
  forms::SavePng(button.SurfaceImage(), o.out, stage.Site().Region());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws one VemoXPButton to an RGBA PNG", "vemo-render"};
  command_line::AddVersionFlag(app);
  Options o;
  app.add_option("--size", o.size, "control size in pixels, WxH (required)");
  app.add_option("--set", o.sets, "NAME=VALUE, written in the order given");
  app.add_option("--state", o.state, "normal, hover, pressed or disabled")
      ->check(CLI::IsMember({"normal", "hover", "pressed", "disabled"}));
  app.add_flag("--focus", o.focus, "the control has the focus");
  app.add_flag("--default", o.isDefault, "the form marks it as its default button");
  app.add_flag("--design", o.design, "the form is being designed");
  app.add_option("--parent-color", o.parentColor, "the form's back colour, 0xBBGGRR");
  app.add_option("--parent-picture", o.parentPicture, "the form's picture, behind the control")
      ->check(command_line::FileName());
  app.add_option("--image-list", o.imageList,
                 "picture files of the form's image list \"IMG\", numbered from 1 (ImageIndex)")
      ->check(command_line::FileName());
  app.add_flag("--loaded", o.loaded,
               "the control reads the --set values as stored with a form, before it is shown "
               "(without it they are written after it is shown)");
  app.add_option("--scale", o.scale, "device pixels per logical pixel, 1 to 8")
      ->check(CLI::Range(1, 8));
  app.add_flag("--dump", o.dump, "print the control's fields");
  app.add_option("--out", o.out, "PNG file to write (required)")->check(command_line::FileName());
  if (const std::optional<int> status = command_line::Parse(app, argc, argv)) return *status;
  vemo::RegisterVemoXPButton();
  return command_line::RunReporting("vemo-render", [&] { return Render(o); });
}
