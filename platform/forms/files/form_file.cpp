#include "platform/forms/files/form_file.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <vector>

#include "platform/forms/application/application.h"
#include "platform/forms/compose/surface_budget.h"
#include "platform/forms/error.h"
#include "platform/forms/files/file_io.h"
#include "platform/forms/files/form_file_values.h"
#include "platform/forms/hosting/control_registry.h"
#include "platform/forms/units/units.h"

namespace forms {

namespace {
using formfile::ColorText;
using formfile::Fail;
using formfile::FontJson;
using formfile::Json;
using formfile::LoadPictureAt;
using formfile::ParseColor;
using formfile::ParseFont;
using formfile::ParseValue;
using formfile::RelativeTo;
using formfile::ValueJson;
using formfile::Where;

// Typed reads of the known keys of an entry.
class Entry {
 public:
  Entry(const Json& object, Where where) : object_(object), where_(std::move(where)) {}

  const Json* Get(std::string_view key) {
    known_.insert(std::string(key));
    const auto it = object_.find(std::string(key));
    return it == object_.end() ? nullptr : &*it;
  }
  std::optional<float> Number(std::string_view key) {
    const Json* v = Get(key);
    if (v == nullptr) return {};
    return formfile::FileFloat(*v, where_, key);
  }
  std::optional<float> Position(std::string_view key) {
    const std::optional<float> v = Number(key);
    if (v) formfile::CheckPosition(Get(key)->get<double>(), where_, key);
    return v;
  }
  std::optional<int> Integer(std::string_view key) {
    const Json* v = Get(key);
    if (v == nullptr) return {};
    if (!v->is_number_integer() || v->get<std::int64_t>() < INT32_MIN ||
        v->get<std::int64_t>() > INT32_MAX) {
      Fail(where_, key, "an integer is expected");
    }
    return static_cast<int>(v->get<std::int64_t>());
  }
  std::optional<bool> Bool(std::string_view key) {
    const Json* v = Get(key);
    if (v == nullptr) return {};
    if (!v->is_boolean()) Fail(where_, key, "true or false is expected");
    return v->get<bool>();
  }
  std::optional<std::string> Text(std::string_view key) {
    const Json* v = Get(key);
    if (v == nullptr) return {};
    if (!v->is_string()) Fail(where_, key, "text is expected");
    return v->get<std::string>();
  }
  std::optional<std::uint32_t> Colour(std::string_view key) {
    const Json* v = Get(key);
    if (v == nullptr) return {};
    return ParseColor(*v, where_, key);
  }
  FontPtr FontValue(std::string_view key) {
    const Json* v = Get(key);
    return v == nullptr ? nullptr : ParseFont(*v, where_, key);
  }
  std::optional<Alignment> Align(std::string_view key) {
    const Json* v = Get(key);
    if (v == nullptr) return {};
    if (*v == "left" || *v == 0) return Alignment::Left;
    if (*v == "right" || *v == 1) return Alignment::Right;
    if (*v == "center" || *v == 2) return Alignment::Center;
    Fail(where_, key, "\"left\", \"right\" or \"center\" is expected");
  }
  // The keys no reader asked for, kept for the save.
  std::string Extras() const {
    Json extras = Json::object();
    for (const auto& [key, value] : object_.items()) {
      if (!known_.contains(key)) extras[key] = value;
    }
    return extras.empty() ? std::string() : extras.dump();
  }
  const Where& Place() const { return where_; }

 private:
  const Json& object_;
  Where where_;
  std::set<std::string, std::less<>> known_;
};

// The form-file word of an alignment, as Entry::Align reads it.
const char* AlignmentName(Alignment alignment) {
  return std::array{"left", "right", "center"}[static_cast<std::size_t>(alignment)];
}

void MergeExtras(Json& into, const std::string& extras) {
  if (extras.empty()) return;
  const Json parsed = Json::parse(extras, nullptr, false);
  if (!parsed.is_object()) return;
  for (const auto& [key, value] : parsed.items()) {
    if (!into.contains(key)) into[key] = value;
  }
}

void ReadCommon(Entry& e, Control& control) {
  const float left = e.Position("left").value_or(0);
  const float top = e.Position("top").value_or(0);
  const float width = e.Number("width").value_or(0);
  const float height = e.Number("height").value_or(0);
  formfile::CheckSize(width, height, e.Place(), {"width", "height", "a control"});
  formfile::CheckPosition(double{left} + width, e.Place(), "width");
  formfile::CheckPosition(double{top} + height, e.Place(), "height");
  control.Move(left, top, width, height);
  if (auto v = e.Integer("tabIndex")) control.SetTabIndex(*v);
  if (auto v = e.Bool("tabStop")) control.SetTabStop(*v);
  if (auto v = e.Bool("enabled")) control.SetEnabled(*v);
  if (auto v = e.Bool("visible")) control.SetVisible(*v);
  if (FontPtr f = e.FontValue("font")) control.SetFont(f);
  if (auto v = e.Colour("foreColor")) control.SetForeColor(*v);
  if (auto v = e.Colour("backColor")) control.SetBackColor(*v);
  if (auto v = e.Text("toolTipText")) control.SetToolTipText(*v);
}

// The surfaces the file's form (two: its frame and its background) and controls (one for a box
// or a hosted control) would take, added up before anything is made: the file is refused at the
// key that would take pictures and surfaces together past the budget for pixels. Values that are
// not numbers are left to the reading that follows, which refuses them.
void CountSurfaces(const Form& form, const Json& root, const std::string& file) {
  const std::int32_t n = Application::Get().Scale();
  std::uint64_t bytes = 0;
  const auto pixels = [](const Json& entry, const char* key, float otherwise) {
    const auto it = entry.find(key);
    const double twips = it != entry.end() && it->is_number() ? it->get<double>() : otherwise;
    return TwipsToPixels(twips);
  };
  const auto count = [&](std::int32_t w, std::int32_t h, unsigned copies, const Where& where,
                         std::string_view key) {
    // A size no surface may have is refused by the reading, with its own message.
    if (w > kMaxSurfaceSide || h > kMaxSurfaceSide || std::int64_t{w} * h > kMaxSurfacePixels) {
      return;
    }
    LimitSurface(&w, &h, n);
    bytes += std::uint64_t{static_cast<std::uint32_t>(w)} * static_cast<std::uint32_t>(h) *
             static_cast<std::uint32_t>(n * n) * sizeof(std::uint32_t) * copies;
    if (!gdi::PixelBytesAvailable(bytes)) Fail(where, key, PixelBudgetShortfall(bytes));
  };
  const auto formIt = root.find("form");
  const Json empty = Json::object();
  const Json& f = formIt != root.end() && formIt->is_object() ? *formIt : empty;
  count(pixels(f, "clientWidth", form.ClientWidth()),
        pixels(f, "clientHeight", form.ClientHeight()), 2, Where{file, ""}, "clientHeight");
  const auto controls = root.find("controls");
  if (controls == root.end() || !controls->is_array()) return;
  for (std::size_t i = 0; i < controls->size(); ++i) {
    const Json& c = (*controls)[i];
    if (!c.is_object() || c.value("kind", Json()) == "Label") continue;
    const Json name = c.value("name", Json());
    const Where where{file, name.is_string() ? name.get<std::string>() : fmt::format("#{}", i + 1)};
    count(pixels(c, "width", 0), pixels(c, "height", 0), 1, where, "height");
  }
}

void LoadInto(Form& form, const Json& root, const formfile::PictureSources& pictures,
              const std::string& file) {
  const Where formWhere{file, ""};
  if (!root.is_object()) Fail(formWhere, "(top)", "the file must hold a JSON object");
  Entry top(root, formWhere);
  const Json* formJson = top.Get("form");
  const Json* controlsJson = top.Get("controls");
  if (formJson != nullptr && !formJson->is_object())
    Fail(formWhere, "form", "an object is expected");
  if (controlsJson != nullptr && !controlsJson->is_array()) {
    Fail(formWhere, "controls", "an array is expected");
  }
  CountSurfaces(form, root, file);
  if (formJson != nullptr) {
    Entry e(*formJson, formWhere);
    e.Get("name");
    if (auto v = e.Text("caption")) form.SetCaption(*v);
    const float w = e.Number("clientWidth").value_or(form.ClientWidth());
    const float h = e.Number("clientHeight").value_or(form.ClientHeight());
    formfile::CheckSize(w, h, formWhere, {"clientWidth", "clientHeight", "a form"});
    form.SetClientSize(w, h);
    if (auto v = e.Position("left")) form.SetLeft(*v);
    if (auto v = e.Position("top")) form.SetTop(*v);
    if (auto v = e.Bool("startCentered")) form.SetStartCentered(*v);
    if (auto v = e.Colour("backColor")) form.SetBackColor(*v);
    if (auto v = e.Colour("foreColor")) form.SetForeColor(*v);
    if (FontPtr f = e.FontValue("font")) form.SetFont(f);
    if (const Json* v = e.Get("picture"))
      form.SetPicture(LoadPictureAt(pictures, *v, formWhere, "picture"));
    if (const Json* v = e.Get("icon")) form.SetIcon(LoadPictureAt(pictures, *v, formWhere, "icon"));
    if (auto v = e.Integer("windowState")) {
      if (*v != 0 && *v != 1)
        Fail(formWhere, "windowState", "0 (normal) or 1 (minimised) is expected");
      form.SetWindowState(static_cast<WindowState>(*v));
    }
    form.SetFileExtras(e.Extras());
  }
  if (controlsJson == nullptr) return;
  std::set<std::string> names;
  for (std::size_t i = 0; i < controlsJson->size(); ++i) {
    const Json& c = (*controlsJson)[i];
    Where where{file, fmt::format("#{}", i + 1)};
    if (!c.is_object()) Fail(where, "(entry)", "a control is a JSON object");
    if (!c.contains("name") || !c["name"].is_string() || c["name"].get<std::string>().empty()) {
      Fail(where, "name", "every control needs a name");
    }
    where.control = c["name"].get<std::string>();
    if (form.FindControl(where.control) != nullptr) Fail(where, "name", "the name is used twice");
    if (!c.contains("kind") || !c["kind"].is_string()) Fail(where, "kind", "the kind is missing");
    Entry e(c, where);
    e.Get("name");
    const std::string kind = *e.Text("kind");
    if (kind == "Label") {
      Label& label = form.AddLabel(where.control);
      ReadCommon(e, label);
      if (auto v = e.Text("caption")) label.SetCaption(*v);
      if (auto v = e.Align("alignment")) label.SetAlignment(*v);
      if (auto v = e.Bool("transparent")) label.SetTransparent(*v);
      if (auto v = e.Bool("rightToLeft")) label.SetRightToLeft(*v);
      if (auto v = e.Text("labelFor")) label.SetLabelForControl(*v);
      label.SetFileExtras(e.Extras());
    } else if (kind == "TextBox") {
      TextBox& box = form.AddTextBox(where.control);
      ReadCommon(e, box);
      if (auto v = e.Text("text")) box.SetText(*v);
      if (auto v = e.Align("alignment")) box.SetAlignment(*v);
      if (auto v = e.Bool("rightToLeft")) box.SetRightToLeft(*v);
      if (auto v = e.Bool("locked")) box.SetLocked(*v);
      if (auto v = e.Integer("maxLength")) {
        if (*v < 0) Fail(where, "maxLength", "a length cannot be negative");
        box.SetMaxLength(static_cast<std::size_t>(*v));
      }
      box.SetFileExtras(e.Extras());
    } else if (kind == "ImageList") {
      // Never drawn: it has no place on the form, only its pictures.
      ImageList& list = form.AddImageList(where.control);
      if (const Json* images = e.Get("images")) {
        if (!images->is_array()) Fail(where, "images", "an array of pictures is expected");
        for (const Json& image : *images) list.Add(LoadPictureAt(pictures, image, where, "images"));
      }
      list.SetFileExtras(e.Extras());
    } else {
      std::unique_ptr<UserControl> object = CreateUserControl(kind);
      if (!object) Fail(where, "kind", fmt::format("unknown control kind '{}'", kind));
      PropertyBag bag;
      const Json* props = e.Get("properties");
      if (props != nullptr) {
        if (!props->is_object()) Fail(where, "properties", "an object is expected");
        for (const auto& [key, value] : props->items()) {
          bag.Set(key, ParseValue(pictures, value, where, key));
        }
      }
      UserControlSite& site = form.AddUserControl(where.control, kind, std::move(object),
                                                  props != nullptr ? &bag : nullptr);
      ReadCommon(e, site);
      site.SetFileExtras(e.Extras());
    }
  }
  for (const auto& control : form.Controls()) {
    const auto* label = dynamic_cast<const Label*>(control.get());
    if (label != nullptr && !label->LabelForControl().empty() && label->LabelFor() == nullptr) {
      Fail(Where{file, label->Name()}, "labelFor",
           fmt::format("there is no control named '{}'", label->LabelForControl()));
    }
  }
  // Stored properties load now, so that a control that cannot load fails the form's load.
  for (const auto& control : form.Controls()) {
    auto* site = dynamic_cast<UserControlSite*>(control.get());
    if (site == nullptr) continue;
    try {
      site->Start();
    } catch (const RuntimeError& error) {
      Fail(Where{file, site->Name()}, "properties", error.what());
    }
  }
}

// How deeply a form file may nest its objects and arrays.
constexpr int kMaxNesting = 64;
struct TooDeep {};
struct DuplicateKey {
  std::string key;
};

// The parser calls back as each object or array opens, with the depth it opens at: past the
// limit the parse stops there, before anything deeper is read. A key an object already has stops
// it too: the parser would keep the last one silently, where the writer may have meant either.
Json ParseChecked(std::string_view json) {
  std::vector<std::set<std::string, std::less<>>> keys;  // of each object open, innermost last
  return Json::parse(json, [&keys](int depth, Json::parse_event_t event, Json& parsed) {
    const bool opens =
        event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= kMaxNesting) throw TooDeep{};
    if (event == Json::parse_event_t::object_start) keys.emplace_back();
    if (event == Json::parse_event_t::object_end) keys.pop_back();
    if (event == Json::parse_event_t::key &&
        !keys.back().insert(parsed.get<std::string>()).second) {
      throw DuplicateKey{parsed.get<std::string>()};
    }
    return true;
  });
}

// The parser's message without its "[json.exception...]" tag.
std::string_view Reason(const Json::exception& error) {
  std::string_view what = error.what();
  const std::size_t tag = what.find("] ");
  return tag == std::string_view::npos ? what : what.substr(tag + 2);
}

void LoadFromText(Form& form, std::string_view json, const formfile::PictureSources& pictures,
                  const std::string& file) {
  if (json.size() > kMaxFormFileBytes) {
    throw RuntimeError(kErrFormFile, fmt::format("{}: larger than the {} MB a form file may have",
                                                 file, kMaxFormFileBytes >> 20));
  }
  Json root;
  try {
    root = ParseChecked(json);
  } catch (const TooDeep&) {
    throw RuntimeError(kErrFormFile,
                       fmt::format("{}: nested more than {} levels deep", file, kMaxNesting));
  } catch (const DuplicateKey& duplicate) {
    throw RuntimeError(kErrFormFile, fmt::format("{}: the key '{}' is given twice in one object",
                                                 file, duplicate.key));
  } catch (const Json::out_of_range& error) {
    throw RuntimeError(kErrFormFile,
                       fmt::format("{}: a number out of range: {}", file, Reason(error)));
  } catch (const Json::exception& error) {
    throw RuntimeError(kErrFormFile, fmt::format("{}: not valid JSON: {}", file, Reason(error)));
  }
  try {
    LoadInto(form, root, pictures, file);
  } catch (...) {
    form.RemoveAllControls();
    throw;
  }
}

}  // namespace

void LoadFormFromText(Form& form, std::string_view json, std::string_view fileLabel,
                      const PictureResolver& builtIn) {
  LoadFromText(form, json, {{}, builtIn}, std::string(fileLabel));
}

void LoadForm(Form& form, const std::filesystem::path& path, const PictureResolver& builtIn) {
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  LoadFromText(form, ReadFile(path, kMaxFormFileBytes, "a form file"), {folder, builtIn},
               path.string());
}

void SaveForm(Form& form, const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  const std::string file = path.string();
  Json root = Json::object();
  Json f = Json::object();
  f["name"] = form.Name();
  f["caption"] = form.Caption();
  f["clientWidth"] = form.ClientWidth();
  f["clientHeight"] = form.ClientHeight();
  f["left"] = form.Left();
  f["top"] = form.Top();
  f["startCentered"] = form.StartCentered();
  f["backColor"] = ColorText(form.BackColor());
  f["foreColor"] = ColorText(form.ForeColor());
  f["font"] = FontJson(*form.Font());
  const Where formWhere{file, ""};
  if (form.Picture()) f["picture"] = RelativeTo(folder, *form.Picture(), formWhere, "picture");
  if (form.Icon()) f["icon"] = RelativeTo(folder, *form.Icon(), formWhere, "icon");
  f["windowState"] = static_cast<int>(form.GetWindowState());
  MergeExtras(f, form.FileExtras());
  root["form"] = f;
  Json controls = Json::array();
  for (const auto& control : form.Controls()) {
    const Where where{file, control->Name()};
    Json c = Json::object();
    c["name"] = control->Name();
    if (const auto* list = dynamic_cast<const ImageList*>(control.get())) {
      c["kind"] = "ImageList";
      Json images = Json::array();
      for (const PicturePtr& image : list->Images())
        images.push_back(RelativeTo(folder, *image, where, "images"));
      c["images"] = images;
      MergeExtras(c, control->FileExtras());
      controls.push_back(c);
      continue;
    }
    if (auto* label = dynamic_cast<Label*>(control.get())) {
      c["kind"] = "Label";
      c["caption"] = label->Caption();
      c["alignment"] = AlignmentName(label->GetAlignment());
      c["transparent"] = label->Transparent();
      c["rightToLeft"] = label->RightToLeft();
      if (!label->LabelForControl().empty()) c["labelFor"] = label->LabelForControl();
    } else if (auto* box = dynamic_cast<TextBox*>(control.get())) {
      c["kind"] = "TextBox";
      c["text"] = box->Text();
      c["alignment"] = AlignmentName(box->GetAlignment());
      c["rightToLeft"] = box->RightToLeft();
      c["locked"] = box->Locked();
      c["maxLength"] = box->MaxLength();
    } else if (auto* site = dynamic_cast<UserControlSite*>(control.get())) {
      c["kind"] = site->Kind();
      const PropertyBag bag = site->Save();
      Json props = Json::object();
      for (const auto& [key, value] : bag.Entries())
        props[key] = ValueJson(folder, value, where, key);
      c["properties"] = props;
    }
    c["left"] = control->Left();
    c["top"] = control->Top();
    c["width"] = control->Width();
    c["height"] = control->Height();
    c["tabIndex"] = control->TabIndex();
    c["tabStop"] = control->TabStop();
    c["enabled"] = control->Enabled();
    c["visible"] = control->Visible();
    if (control->HasOwnFont()) c["font"] = FontJson(*control->Font());
    c["foreColor"] = ColorText(control->ForeColor());
    c["backColor"] = ColorText(control->BackColor());
    if (!control->ToolTipText().empty()) c["toolTipText"] = control->ToolTipText();
    MergeExtras(c, control->FileExtras());
    controls.push_back(c);
  }
  root["controls"] = controls;
  const std::string text = root.dump(2) + "\n";

  WriteFile(path, text);
}

}  // namespace forms
