#include "button/props/property_table.h"

#include <strings.h>

#include <algorithm>
#include <array>

#include "button/vemo_xp_button.h"

namespace vemo {

// Builds the rows; a friend of the control, since a load stores straight into its fields.
class MemberTable {
 public:
  static const std::array<MemberRow, 33>& Rows();
};

namespace {

constexpr std::string_view kAppearance = ";Appearance";
constexpr std::string_view kBehavior = ";Behavior";
constexpr std::string_view kFont = ";Font";
constexpr std::string_view kPosition = ";Position";
constexpr std::string_view kText = ";Text";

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
Value NoDefault(const VemoXPButton&) {
  return {};
}

}  // namespace

const std::array<MemberRow, 33>& MemberTable::Rows() {
  using enum Access;
  using K = ValueKind;
  using B = VemoXPButton;
  // Each row: identity and designer data; the change a write notifies; the persisted key, its
  // place among the saved keys, the kind stored and when and with which default a load reads
  // it; then the property's read and write, and the store a load makes.
  static const std::array<MemberRow, 33> rows = {{
      {Member::BackColor, "BackColor", ReadWrite, K::Color, kAppearance, -501, "theCol", "BCOL",  //
       "BCOL", 7, K::Color, Load::Fields,
       // the system's button face as it is at load time, as plain RGB
       [](const B&) { return ColourValue(gdi::GetSysColor(gdi::COLOR_BTNFACE)); }, false,
       [](const B& b) { return ColourValue(b.BackColor()); },
       [](B& b, const Value& v) { b.SetBackColor(ColourOf(v)); },
       [](B& b, const Value& v) { b.s_.backColor = ColourOf(v); }},
      {Member::BackOver, "BackOver", ReadWrite, K::Color, kAppearance, 1, "theCol", "BCOLO",  //
       "BCOLO", 8, K::Color, Load::Fields,
       // the BackColor just loaded
       [](const B& b) { return ColourValue(b.s_.backColor); }, false,
       [](const B& b) { return ColourValue(b.BackOver()); },
       [](B& b, const Value& v) { b.SetBackOver(ColourOf(v)); },
       [](B& b, const Value& v) { b.s_.backOver = ColourOf(v); }},
      {Member::ForeColor, "ForeColor", ReadWrite, K::Color, kAppearance, -513, "theCol", "FCOL",  //
       "FCOL", 9, K::Color, Load::Fields,
       [](const B&) { return ColourValue(gdi::GetSysColor(gdi::COLOR_BTNTEXT)); }, false,
       [](const B& b) { return ColourValue(b.ForeColor()); },
       [](B& b, const Value& v) { b.SetForeColor(ColourOf(v)); },
       [](B& b, const Value& v) { b.s_.foreColor = ColourOf(v); }},
      {Member::ForeOver, "ForeOver", ReadWrite, K::Color, kAppearance, 2, "theCol", "FCOLO",  //
       "FCOLO", 10, K::Color, Load::Fields, [](const B& b) { return ColourValue(b.s_.foreColor); },
       false, [](const B& b) { return ColourValue(b.ForeOver()); },
       [](B& b, const Value& v) { b.SetForeOver(ColourOf(v)); },
       [](B& b, const Value& v) { b.s_.foreOver = ColourOf(v); }},
      {Member::MaskColor, "MaskColor", ReadWrite, K::Color, kAppearance, 3, "theCol", "MCOL",  //
       "MCOL", 11, K::Color, Load::Fields, &Constant<forms::Color{0xC0C0C0}>, false,
       [](const B& b) { return ColourValue(b.MaskColor()); },
       [](B& b, const Value& v) { b.SetMaskColor(ColourOf(v)); },
       [](B& b, const Value& v) { b.s_.maskColor = ColourOf(v); }},
      {Member::ButtonType, "ButtonType", ReadWrite, K::Int32, kAppearance, 4, "NewValue",
       "BTYPE",  //
       "BTYPE", 1, K::Int32, Load::Fields, &Constant<std::int64_t{2}>, false,
       [](const B& b) { return IntValue(b.ButtonType()); },
       [](B& b, const Value& v) { b.SetButtonType(IntOf(v)); },
       [](B& b, const Value& v) { b.s_.buttonType = IntOf(v); }},
      {Member::Caption, "Caption", ReadWrite, K::Text, kText, 0, "NewValue", "TX",  //
       "TX", 2, K::Text, Load::Fields, &NoText, false,
       [](const B& b) { return Value(b.Caption()); },
       [](B& b, const Value& v) { b.SetCaption(TextOf(v)); },
       [](B& b, const Value& v) { b.s_.caption = TextOf(v); }},
      {Member::Enabled, "Enabled", ReadWrite, K::Bool, kBehavior, -514, "NewValue", "ENAB",  //
       "ENAB", 3, K::Bool, Load::Fields, &Constant<true>, false,
       [](const B& b) { return Value(b.Enabled()); },
       [](B& b, const Value& v) { b.SetEnabled(BoolOf(v)); },
       [](B& b, const Value& v) { b.s_.enabled = BoolOf(v); }},
      {Member::Font, "Font", ReadReplace, K::Font, kFont, -512, "NewFont", "FONT",  //
       "FONT", 4, K::Font, Load::Fields,
       // absent, the surface keeps the font it has
       [](const B& b) { return Value(b.SurfaceFont()); }, false,
       [](const B& b) { return Value(b.Font()); },
       [](B& b, const Value& v) { b.SetFont(FontOf(v)); },
       [](B& b, const Value& v) { b.SetSurfaceFont(FontOf(v)); }},
      // The font's attributes are the font object's: they notify nothing and persist with it.
      {Member::FontBold, "FontBold", ReadWrite, K::Bool, "", 5, "NewValue", "", "", 0, K::None,
       Load::Never, &NoDefault, false, [](const B& b) { return Value(b.FontBold()); },
       [](B& b, const Value& v) { b.SetFontBold(BoolOf(v)); }, nullptr},
      {Member::FontItalic, "FontItalic", ReadWrite, K::Bool, "", 6, "NewValue", "", "", 0, K::None,
       Load::Never, &NoDefault, false, [](const B& b) { return Value(b.FontItalic()); },
       [](B& b, const Value& v) { b.SetFontItalic(BoolOf(v)); }, nullptr},
      {Member::FontUnderline, "FontUnderline", ReadWrite, K::Bool, "", 7, "NewValue", "", "", 0,
       K::None, Load::Never, &NoDefault, false, [](const B& b) { return Value(b.FontUnderline()); },
       [](B& b, const Value& v) { b.SetFontUnderline(BoolOf(v)); }, nullptr},
      {Member::FontSize, "FontSize", ReadWrite, K::Int16, "", 8, "NewValue", "", "", 0, K::None,
       Load::Never, &NoDefault, false, [](const B& b) { return IntValue(b.FontSize()); },
       [](B& b, const Value& v) { b.SetFontSize(Int16Of(v)); }, nullptr},
      {Member::FontName, "FontName", ReadWrite, K::Text, "", 9, "NewValue", "", "", 0, K::None,
       Load::Never, &NoDefault, false, [](const B& b) { return Value(b.FontName()); },
       [](B& b, const Value& v) { b.SetFontName(TextOf(v)); }, nullptr},
      {Member::ColorScheme, "ColorScheme", ReadWrite, K::Int32, kAppearance, 10, "NewValue",
       "COLTYPE", "COLTYPE", 5, K::Int32, Load::Fields, &Constant<std::int64_t{1}>, false,
       [](const B& b) { return IntValue(b.ColorScheme()); },
       [](B& b, const Value& v) { b.SetColorScheme(IntOf(v)); },
       [](B& b, const Value& v) { b.s_.colorScheme = IntOf(v); }},
      {Member::ShowFocusRect, "ShowFocusRect", ReadWrite, K::Bool, kAppearance, 11, "NewValue",
       "FOCUSR", "FOCUSR", 6, K::Bool, Load::Fields, &Constant<true>, false,
       [](const B& b) { return Value(b.ShowFocusRect()); },
       [](B& b, const Value& v) { b.SetShowFocusRect(BoolOf(v)); },
       [](B& b, const Value& v) { b.s_.showFocusRect = BoolOf(v); }},
      // A 32-bit property over the surface's 16-bit pointer, which is what the store keeps.
      {Member::MousePointer, "MousePointer", ReadWrite, K::Int32, kAppearance, 12, "newPointer",
       "MPTR", "MPTR", 12, K::Int16, Load::Fields, &Constant<std::int64_t{0}>, false,
       [](const B& b) { return IntValue(b.MousePointer()); },
       [](B& b, const Value& v) { b.SetMousePointer(IntOf(v)); },
       [](B& b, const Value& v) { b.SetSurfaceMousePointer(Int16Of(v)); }},
      {Member::MouseIcon, "MouseIcon", ReadReplace, K::Picture, kAppearance, 13, "newIcon", "MICON",
       "MICON", 13, K::Picture, Load::Fields, &NoPicture, false,  // absent: no icon
       [](const B& b) { return Value(b.MouseIcon()); },
       [](B& b, const Value& v) { b.SetMouseIcon(PictureOf(v)); },
       [](B& b, const Value& v) { b.SetSurfaceMouseIcon(PictureOf(v)); }},
      {Member::hWnd, "hWnd", ReadOnly, K::Int32, "", -515, "", "", "", 0, K::None, Load::Never,
       &NoDefault, false, [](const B& b) { return IntValue(b.HWnd()); }, nullptr, nullptr},
      {Member::SoftBevel, "SoftBevel", ReadWrite, K::Bool, kAppearance, 14, "NewValue", "SOFT",  //
       "SOFT", 17, K::Bool, Load::Fields, &Constant<false>, false,
       [](const B& b) { return Value(b.SoftBevel()); },
       [](B& b, const Value& v) { b.SetSoftBevel(BoolOf(v)); },
       [](B& b, const Value& v) { b.s_.softBevel = BoolOf(v); }},
      {Member::PictureNormal, "PictureNormal", ReadReplace, K::Picture, kAppearance, 15, "newPic",
       "PICN", "PICN", 14, K::Picture, Load::Fields, &NoPicture, false,
       [](const B& b) { return Value(b.PictureNormal()); },
       [](B& b, const Value& v) { b.SetPictureNormal(PictureOf(v)); },
       [](B& b, const Value& v) { b.s_.pictureNormal = PictureOf(v); }},
      // Told as "PICO", after Over as the hover colours are (BCOLO, FCOLO), but stored under
      // the saved format's own key "PICH" (the hover picture), which form files keep.
      {Member::PictureOver, "PictureOver", ReadReplace, K::Picture, kAppearance, 16, "newPic",
       "PICO", "PICH", 15, K::Picture, Load::Fields, &NoPicture, false,
       [](const B& b) { return Value(b.PictureOver()); },
       [](B& b, const Value& v) { b.SetPictureOver(PictureOf(v)); },
       [](B& b, const Value& v) { b.s_.pictureOver = PictureOf(v); }},
      {Member::PicturePosition, "PicturePosition", ReadWrite, K::Int32, kPosition, 17, "newPicPos",
       "PICPOS", "PICPOS", 18, K::Int32, Load::Fields, &Constant<std::int64_t{0}>, false,
       [](const B& b) { return IntValue(b.PicturePosition()); },
       [](B& b, const Value& v) { b.SetPicturePosition(IntOf(v)); },
       [](B& b, const Value& v) { b.s_.picturePosition = IntOf(v); }},
      {Member::UseMaskColor, "UseMaskColor", ReadWrite, K::Bool, kAppearance, 18, "NewValue",
       "UMCOL", "UMCOL", 16, K::Bool, Load::Fields, &Constant<true>, false,
       [](const B& b) { return Value(b.UseMaskColor()); },
       [](B& b, const Value& v) { b.SetUseMaskColor(BoolOf(v)); },
       [](B& b, const Value& v) { b.s_.useMaskColor = BoolOf(v); }},
      {Member::UseGreyscale, "UseGreyscale", ReadWrite, K::Bool, kAppearance, 19, "NewValue",
       "NGREY", "NGREY", 19, K::Bool, Load::Fields, &Constant<false>, false,
       [](const B& b) { return Value(b.UseGreyscale()); },
       [](B& b, const Value& v) { b.SetUseGreyscale(BoolOf(v)); },
       [](B& b, const Value& v) { b.s_.useGreyscale = BoolOf(v); }},
      {Member::SpecialEffect, "SpecialEffect", ReadWrite, K::Int32, kAppearance, 20, "NewValue",
       "FX", "FX", 20, K::Int32, Load::Fields, &Constant<std::int64_t{0}>, false,
       [](const B& b) { return IntValue(b.SpecialEffect()); },
       [](B& b, const Value& v) { b.SetSpecialEffect(IntOf(v)); },
       [](B& b, const Value& v) { b.s_.specialEffect = static_cast<SpecialEffect>(IntOf(v)); }},
      {Member::CheckBoxBehaviour, "CheckBoxBehaviour", ReadWrite, K::Bool, "", 21, "NewValue",
       "CHECK", "CHECK", 22, K::Bool, Load::Fields, &Constant<false>, false,
       [](const B& b) { return Value(b.CheckBoxBehaviour()); },
       [](B& b, const Value& v) { b.SetCheckBoxBehaviour(BoolOf(v)); },
       [](B& b, const Value& v) { b.s_.checkBoxBehaviour = BoolOf(v); }},
      {Member::Value, "Value", ReadWrite, K::Bool, "", 22, "NewValue", "VALUE",  //
       "VALUE", 23, K::Bool, Load::Fields, &Constant<false>, false,
       [](const B& b) { return Value(b.Value()); },
       [](B& b, const Value& v) { b.SetValue(BoolOf(v)); },
       [](B& b, const Value& v) { b.s_.value = BoolOf(v); }},
      {Member::Version, "Version", ReadOnly, K::Text, "", 23, "", "", "", 0, K::None, Load::Never,
       &NoDefault, false, [](const B& b) { return Value(std::string(b.Version())); }, nullptr,
       nullptr},
      {Member::DisableRefresh, "DisableRefresh", Method, K::None, "", 24, "", "", "", 0, K::None,
       Load::Never, &NoDefault, false, nullptr, nullptr, nullptr},
      {Member::Refresh, "Refresh", Method, K::None, "", 25, "", "", "", 0, K::None, Load::Never,
       &NoDefault, false, nullptr, nullptr, nullptr},
      // The index alone is loaded, after the layout: the picture itself comes back as "PICN".
      {Member::ImageIndex, "ImageIndex", ReadWrite, K::Int16, "", 26, "New_ImageIndex",
       "ImageIndex", "ImageIndex", 24, K::Int16, Load::AfterLayout, &Constant<std::int64_t{0}>,
       true, [](const B& b) { return IntValue(b.ImageIndex()); },
       [](B& b, const Value& v) { b.SetImageIndex(Int16Of(v)); },
       [](B& b, const Value& v) { b.s_.imageIndex = Int16Of(v); }},
      // Saved, never read: it tells whether this instance began new, which a loaded one did
      // not, so a loaded instance keeps False.
      {Member::HandFlag, "", Persisted, K::Bool, "", 0, "", "", "HAND", 21, K::Bool, Load::Never,
       &NoDefault, false, [](const B& b) { return Value(b.s_.handFlag); }, nullptr, nullptr},
  }};
  return rows;
}

std::span<const MemberRow> ButtonMembers() {
  return MemberTable::Rows();
}

const MemberRow& MemberOf(Member id) {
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

constexpr std::array<std::string_view, 3> kPages = {"IconIndex", "StandardFont", "StandardColor"};

}  // namespace

std::span<const std::string_view> ButtonEvents() {
  return kEvents;
}
std::span<const std::string_view> ButtonPropertyPages() {
  return kPages;
}

}  // namespace vemo
