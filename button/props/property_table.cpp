#include "button/props/property_table.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <cassert>

#include "button/vemo_xp_button.h"

namespace vemo {

// Builds the rows; a friend of the control, since a load stores straight into its fields.
class MemberTable {
 public:
  static const std::array<MemberRow, kMemberCount>& Rows();
};

namespace {

std::int32_t IntOf(const Value& v) {
  return static_cast<std::int32_t>(std::get<std::int64_t>(v));
}
std::int16_t Int16Of(const Value& v) {
  return static_cast<std::int16_t>(std::get<std::int64_t>(v));
}
bool BoolOf(const Value& v) {
  return std::get<bool>(v);
}
std::uint32_t ColourOf(const Value& v) {
  return std::get<forms::Color>(v).value;
}
const std::string& TextOf(const Value& v) {
  return std::get<std::string>(v);
}
const forms::FontPtr& FontOf(const Value& v) {
  return std::get<forms::FontPtr>(v);
}
const forms::PicturePtr& PictureOf(const Value& v) {
  return std::get<forms::PicturePtr>(v);
}
Value ColourValue(std::uint32_t c) {
  return forms::Color{c};
}
Value IntValue(std::int64_t i) {
  return i;
}

// Defaults that do not depend on the instance.
template <auto V>
Value Constant(const VemoXPButton&) {
  return V;
}
Value NoText(const VemoXPButton&) {
  return std::string();
}
Value NoPicture(const VemoXPButton&) {
  return forms::PicturePtr();
}

}  // namespace

const std::array<MemberRow, kMemberCount>& MemberTable::Rows() {
  using K = ValueKind;
  using B = VemoXPButton;
  // Each row: the member's name and kind; the change a write notifies; the persisted key, its
  // place among the saved keys, the kind stored and when and with which default a load reads
  // it; then the property's read and write, and the store a load makes.
  static constexpr std::array<MemberRow, kMemberCount> rows = {{
      {.id = Member::BackColor,
       .name = "BackColor",
       .kind = K::Color,
       .changeName = "BCOL",
       .key = "BCOL",
       .saveOrder = 7,
       .stored = K::Color,
       .load = Load::Fields,
       // the system's button face as it is at load time, as plain RGB
       .defaultValue = [](const B&) { return ColourValue(gdi::GetSysColor(gdi::COLOR_BTNFACE)); },
       .get = [](const B& b) { return ColourValue(b.BackColor()); },
       .set = [](B& b, const Value& v) { b.SetBackColor(ColourOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.s_.backColor = ColourOf(v); }},
      {.id = Member::BackOver,
       .name = "BackOver",
       .kind = K::Color,
       .changeName = "BCOLO",
       .key = "BCOLO",
       .saveOrder = 8,
       .stored = K::Color,
       .load = Load::Fields,
       // the BackColor just loaded
       .defaultValue = [](const B& b) { return ColourValue(b.s_.backColor); },
       .get = [](const B& b) { return ColourValue(b.BackOver()); },
       .set = [](B& b, const Value& v) { b.SetBackOver(ColourOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.s_.backOver = ColourOf(v); }},
      {.id = Member::ForeColor,
       .name = "ForeColor",
       .kind = K::Color,
       .changeName = "FCOL",
       .key = "FCOL",
       .saveOrder = 9,
       .stored = K::Color,
       .load = Load::Fields,
       .defaultValue = [](const B&) { return ColourValue(gdi::GetSysColor(gdi::COLOR_BTNTEXT)); },
       .get = [](const B& b) { return ColourValue(b.ForeColor()); },
       .set = [](B& b, const Value& v) { b.SetForeColor(ColourOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.s_.foreColor = ColourOf(v); }},
      {.id = Member::ForeOver,
       .name = "ForeOver",
       .kind = K::Color,
       .changeName = "FCOLO",
       .key = "FCOLO",
       .saveOrder = 10,
       .stored = K::Color,
       .load = Load::Fields,
       .defaultValue = [](const B& b) { return ColourValue(b.s_.foreColor); },
       .get = [](const B& b) { return ColourValue(b.ForeOver()); },
       .set = [](B& b, const Value& v) { b.SetForeOver(ColourOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.s_.foreOver = ColourOf(v); }},
      {.id = Member::MaskColor,
       .name = "MaskColor",
       .kind = K::Color,
       .changeName = "MCOL",
       .key = "MCOL",
       .saveOrder = 11,
       .stored = K::Color,
       .load = Load::Fields,
       .defaultValue = &Constant<forms::Color{0xC0C0C0}>,
       .get = [](const B& b) { return ColourValue(b.MaskColor()); },
       .set = [](B& b, const Value& v) { b.SetMaskColor(ColourOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.s_.maskColor = ColourOf(v); }},
      {.id = Member::ButtonType,
       .name = "ButtonType",
       .kind = K::Int32,
       .changeName = "BTYPE",
       .key = "BTYPE",
       .saveOrder = 1,
       .stored = K::Int32,
       .load = Load::Fields,
       .defaultValue = &Constant<std::int64_t{2}>,
       .get = [](const B& b) { return IntValue(b.ButtonType()); },
       .set = [](B& b, const Value& v) { b.SetButtonType(IntOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.s_.buttonType = IntOf(v); }},
      {.id = Member::Caption,
       .name = "Caption",
       .kind = K::Text,
       .changeName = "TX",
       .key = "TX",
       .saveOrder = 2,
       .stored = K::Text,
       .load = Load::Fields,
       .defaultValue = &NoText,
       .get = [](const B& b) { return Value(b.Caption()); },
       .set = [](B& b, const Value& v) { b.SetCaption(TextOf(v)); },
       .loadInto = [](B& b, const Value& v) { WriteCaption(b.s_, TextOf(v)); }},
      {.id = Member::Enabled,
       .name = "Enabled",
       .kind = K::Bool,
       .changeName = "ENAB",
       .key = "ENAB",
       .saveOrder = 3,
       .stored = K::Bool,
       .load = Load::Fields,
       .defaultValue = &Constant<true>,
       .get = [](const B& b) { return Value(b.Enabled()); },
       .set = [](B& b, const Value& v) { b.SetEnabled(BoolOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.s_.enabled = BoolOf(v); }},
      {.id = Member::Font,
       .name = "Font",
       .kind = K::Font,
       .changeName = "FONT",
       .key = "FONT",
       .saveOrder = 4,
       .stored = K::Font,
       .load = Load::Fields,
       // absent, the surface keeps the font it has
       .defaultValue = [](const B& b) { return Value(b.SurfaceFont()); },
       .get = [](const B& b) { return Value(b.Font()); },
       .set = [](B& b, const Value& v) { b.SetFont(FontOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.SetSurfaceFont(FontOf(v)); }},
      // The font's attributes are the font object's: they notify nothing and persist with it.
      {.id = Member::FontBold,
       .name = "FontBold",
       .kind = K::Bool,
       .get = [](const B& b) { return Value(b.FontBold()); },
       .set = [](B& b, const Value& v) { b.SetFontBold(BoolOf(v)); }},
      {.id = Member::FontItalic,
       .name = "FontItalic",
       .kind = K::Bool,
       .get = [](const B& b) { return Value(b.FontItalic()); },
       .set = [](B& b, const Value& v) { b.SetFontItalic(BoolOf(v)); }},
      {.id = Member::FontUnderline,
       .name = "FontUnderline",
       .kind = K::Bool,
       .get = [](const B& b) { return Value(b.FontUnderline()); },
       .set = [](B& b, const Value& v) { b.SetFontUnderline(BoolOf(v)); }},
      {.id = Member::FontSize,
       .name = "FontSize",
       .kind = K::Int16,
       .get = [](const B& b) { return IntValue(b.FontSize()); },
       .set = [](B& b, const Value& v) { b.SetFontSize(Int16Of(v)); }},
      {.id = Member::FontName,
       .name = "FontName",
       .kind = K::Text,
       .get = [](const B& b) { return Value(b.FontName()); },
       .set = [](B& b, const Value& v) { b.SetFontName(TextOf(v)); }},
      {.id = Member::ColorScheme,
       .name = "ColorScheme",
       .kind = K::Int32,
       .changeName = "COLTYPE",
       .key = "COLTYPE",
       .saveOrder = 5,
       .stored = K::Int32,
       .load = Load::Fields,
       .defaultValue = &Constant<std::int64_t{1}>,
       .get = [](const B& b) { return IntValue(b.ColorScheme()); },
       .set = [](B& b, const Value& v) { b.SetColorScheme(IntOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.s_.colorScheme = IntOf(v); }},
      {.id = Member::ShowFocusRect,
       .name = "ShowFocusRect",
       .kind = K::Bool,
       .changeName = "FOCUSR",
       .key = "FOCUSR",
       .saveOrder = 6,
       .stored = K::Bool,
       .load = Load::Fields,
       .defaultValue = &Constant<true>,
       .get = [](const B& b) { return Value(b.ShowFocusRect()); },
       .set = [](B& b, const Value& v) { b.SetShowFocusRect(BoolOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.s_.showFocusRect = BoolOf(v); }},
      // A 32-bit property over the surface's 16-bit pointer, which is what the store keeps.
      {.id = Member::MousePointer,
       .name = "MousePointer",
       .kind = K::Int32,
       .changeName = "MPTR",
       .key = "MPTR",
       .saveOrder = 12,
       .stored = K::Int16,
       .load = Load::Fields,
       .defaultValue = &Constant<std::int64_t{0}>,
       .get = [](const B& b) { return IntValue(b.MousePointer()); },
       .set = [](B& b, const Value& v) { b.SetMousePointer(IntOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.SetSurfaceMousePointer(Int16Of(v)); }},
      {.id = Member::MouseIcon,
       .name = "MouseIcon",
       .kind = K::Picture,
       .changeName = "MICON",
       .key = "MICON",
       .saveOrder = 13,
       .stored = K::Picture,
       .load = Load::Fields,
       .defaultValue = &NoPicture,  // absent: no icon
       .get = [](const B& b) { return Value(b.MouseIcon()); },
       .set = [](B& b, const Value& v) { b.SetMouseIcon(PictureOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.SetSurfaceMouseIcon(PictureOf(v)); }},
      {.id = Member::hWnd,
       .name = "hWnd",
       .kind = K::Int32,
       .get = [](const B& b) { return IntValue(b.HWnd()); }},
      {.id = Member::SoftBevel,
       .name = "SoftBevel",
       .kind = K::Bool,
       .changeName = "SOFT",
       .key = "SOFT",
       .saveOrder = 17,
       .stored = K::Bool,
       .load = Load::Fields,
       .defaultValue = &Constant<false>,
       .get = [](const B& b) { return Value(b.SoftBevel()); },
       .set = [](B& b, const Value& v) { b.SetSoftBevel(BoolOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.s_.softBevel = BoolOf(v); }},
      {.id = Member::PictureNormal,
       .name = "PictureNormal",
       .kind = K::Picture,
       .changeName = "PICN",
       .key = "PICN",
       .saveOrder = 14,
       .stored = K::Picture,
       .load = Load::Fields,
       .defaultValue = &NoPicture,
       .get = [](const B& b) { return Value(b.PictureNormal()); },
       .set = [](B& b, const Value& v) { b.SetPictureNormal(PictureOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.s_.pictureNormal = PictureOf(v); }},
      // Told as "PICO", after Over as the hover colours are (BCOLO, FCOLO), but stored under
      // the saved format's own key "PICH" (the hover picture), which form files keep.
      {.id = Member::PictureOver,
       .name = "PictureOver",
       .kind = K::Picture,
       .changeName = "PICO",
       .key = "PICH",
       .saveOrder = 15,
       .stored = K::Picture,
       .load = Load::Fields,
       .defaultValue = &NoPicture,
       .get = [](const B& b) { return Value(b.PictureOver()); },
       .set = [](B& b, const Value& v) { b.SetPictureOver(PictureOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.s_.pictureOver = PictureOf(v); }},
      {.id = Member::PicturePosition,
       .name = "PicturePosition",
       .kind = K::Int32,
       .changeName = "PICPOS",
       .key = "PICPOS",
       .saveOrder = 18,
       .stored = K::Int32,
       .load = Load::Fields,
       .defaultValue = &Constant<std::int64_t{0}>,
       .get = [](const B& b) { return IntValue(b.PicturePosition()); },
       .set = [](B& b, const Value& v) { b.SetPicturePosition(IntOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.s_.picturePosition = IntOf(v); }},
      {.id = Member::UseMaskColor,
       .name = "UseMaskColor",
       .kind = K::Bool,
       .changeName = "UMCOL",
       .key = "UMCOL",
       .saveOrder = 16,
       .stored = K::Bool,
       .load = Load::Fields,
       .defaultValue = &Constant<true>,
       .get = [](const B& b) { return Value(b.UseMaskColor()); },
       .set = [](B& b, const Value& v) { b.SetUseMaskColor(BoolOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.s_.useMaskColor = BoolOf(v); }},
      {.id = Member::UseGreyscale,
       .name = "UseGreyscale",
       .kind = K::Bool,
       .changeName = "NGREY",
       .key = "NGREY",
       .saveOrder = 19,
       .stored = K::Bool,
       .load = Load::Fields,
       .defaultValue = &Constant<false>,
       .get = [](const B& b) { return Value(b.UseGreyscale()); },
       .set = [](B& b, const Value& v) { b.SetUseGreyscale(BoolOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.s_.useGreyscale = BoolOf(v); }},
      {.id = Member::SpecialEffect,
       .name = "SpecialEffect",
       .kind = K::Int32,
       .changeName = "FX",
       .key = "FX",
       .saveOrder = 20,
       .stored = K::Int32,
       .load = Load::Fields,
       .defaultValue = &Constant<std::int64_t{0}>,
       .get = [](const B& b) { return IntValue(b.SpecialEffect()); },
       .set = [](B& b, const Value& v) { b.SetSpecialEffect(IntOf(v)); },
       .loadInto =
           [](B& b, const Value& v) { b.s_.specialEffect = static_cast<SpecialEffect>(IntOf(v)); }},
      {.id = Member::CheckBoxBehaviour,
       .name = "CheckBoxBehaviour",
       .kind = K::Bool,
       .changeName = "CHECK",
       .key = "CHECK",
       .saveOrder = 22,
       .stored = K::Bool,
       .load = Load::Fields,
       .defaultValue = &Constant<false>,
       .get = [](const B& b) { return Value(b.CheckBoxBehaviour()); },
       .set = [](B& b, const Value& v) { b.SetCheckBoxBehaviour(BoolOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.s_.checkBoxBehaviour = BoolOf(v); }},
      {.id = Member::Value,
       .name = "Value",
       .kind = K::Bool,
       .changeName = "VALUE",
       .key = "VALUE",
       .saveOrder = 23,
       .stored = K::Bool,
       .load = Load::Fields,
       .defaultValue = &Constant<false>,
       .get = [](const B& b) { return Value(b.Value()); },
       .set = [](B& b, const Value& v) { b.SetValue(BoolOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.s_.value = BoolOf(v); }},
      {.id = Member::Version,
       .name = "Version",
       .kind = K::Text,
       .get = [](const B& b) { return Value(std::string(b.Version())); }},
      {.id = Member::DisableRefresh, .name = "DisableRefresh"},
      {.id = Member::Refresh, .name = "Refresh"},
      // The index alone is loaded, after the layout: the picture itself comes back as "PICN".
      {.id = Member::ImageIndex,
       .name = "ImageIndex",
       .kind = K::Int16,
       .changeName = "ImageIndex",
       .key = "ImageIndex",
       .saveOrder = 24,
       .stored = K::Int16,
       .load = Load::AfterLayout,
       .defaultValue = &Constant<std::int64_t{0}>,
       .saveWithDefault = true,
       .get = [](const B& b) { return IntValue(b.ImageIndex()); },
       .set = [](B& b, const Value& v) { b.SetImageIndex(Int16Of(v)); },
       .loadInto = [](B& b, const Value& v) { b.s_.imageIndex = Int16Of(v); }},
      // What a screen reader calls the button where its caption says nothing ("X", "--"); saved
      // only when set.
      {.id = Member::AccessibleName,
       .name = "AccessibleName",
       .kind = K::Text,
       .changeName = "accessibleName",
       .key = "accessibleName",
       .saveOrder = 25,
       .stored = K::Text,
       .load = Load::Fields,
       .defaultValue = &NoText,
       .saveWithDefault = true,
       .get = [](const B& b) { return Value(b.AccessibleName()); },
       .set = [](B& b, const Value& v) { b.SetAccessibleName(TextOf(v)); },
       .loadInto = [](B& b, const Value& v) { b.s_.accessibleName = TextOf(v); }},
      // Saved, never read: it tells whether this instance began new, which a loaded one did
      // not, so a loaded instance keeps False.
      {.id = Member::HandFlag,
       .kind = K::Bool,
       .key = "HAND",
       .saveOrder = 21,
       .stored = K::Bool,
       .get = [](const B& b) { return Value(b.s_.handFlag); }},
  }};
  static_assert(
      [] {
        for (std::size_t i = 0; i < rows.size(); ++i) {
          if (rows[i].id != static_cast<Member>(i)) return false;
        }
        return true;
      }(),
      "the rows are in Member order, so MemberOf can index them");
  return rows;
}

std::span<const MemberRow> ButtonMembers() {
  return MemberTable::Rows();
}

const MemberRow& MemberOf(Member id) {
  assert(static_cast<std::size_t>(id) < kMemberCount && "a member with a row");
  return MemberTable::Rows()[static_cast<std::size_t>(id)];
}

const MemberRow* FindMember(std::string_view name) {
  if (name.empty()) return nullptr;
  for (const MemberRow& row : MemberTable::Rows()) {
    if (row.name.size() == name.size() &&
        strncasecmp(row.name.data(), name.data(), name.size()) == 0) {
      return &row;
    }
  }
  return nullptr;
}

std::span<const MemberRow* const> PersistedMembers() {
  static const std::vector<const MemberRow*> persisted = [] {
    std::vector<const MemberRow*> rows;
    for (const MemberRow& row : MemberTable::Rows()) {
      if (row.saveOrder > 0) rows.push_back(&row);
    }
    std::sort(rows.begin(), rows.end(),
              [](const MemberRow* a, const MemberRow* b) { return a->saveOrder < b->saveOrder; });
    return rows;
  }();
  return persisted;
}

namespace {

constexpr std::array<std::string_view, 9> kEvents = {
    "Click",   "MouseDown", "MouseMove", "MouseUp",  "KeyPress",
    "KeyDown", "KeyUp",     "MouseOver", "MOUSEOUT",
};

}  // namespace

std::span<const std::string_view> ButtonEvents() {
  return kEvents;
}

}  // namespace vemo
