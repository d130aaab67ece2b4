// The keys of a form file's entries, one table per kind: the loader reads every key through its
// row, the saver writes every row, in the order of the tables.
//
// The form's entry: "name", then kFormKeys and kFormPlacementKeys. A control's entry: "name",
// "kind", its kind's own table (kLabelKeys, kTextBoxKeys; a user control's "properties"), then
// kPlacementKeys and kControlKeys. An image list's entry: "name", "kind", kImageListKeys (it has
// no place, size or state: it is never drawn). A new kind is one more table of Key rows over its
// class.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/forms/controls/control.h"
#include "platform/forms/controls/image_list.h"
#include "platform/forms/controls/label.h"
#include "platform/forms/form.h"
#include "platform/forms/text_box/text_box.h"

namespace forms::formfile {

// How a key's value is written in the file.
enum class ValueKind : std::uint8_t {
  Text,         // a string
  Bool,         // true or false
  Integer,      // a 32-bit integer
  Length,       // a non-negative integer
  Twips,        // a number (single precision)
  Position,     // a number of twips whose pixels lie within the 32-bit range
  Colour,       // "0xBBGGRR" (a system colour as "0x800000NN") or a non-negative integer
  Alignment,    // "left", "right" or "center" (0, 1, 2 are read too)
  WindowState,  // 0 (normal) or 1 (minimised)
  Font,         // { "name": "Tahoma", "size": 8.25, "bold": false, "italic": false,
                //   "underline": false, "strikethrough": false, "weight": 400, "charset": 178 }
  Picture,      // a path relative to the form file's folder, or a name a resolver knows
  Pictures,     // an array of such pictures
};

// A key's value between the file and its object; colours are std::uint32_t.
using FileValue = std::variant<std::string, bool, int, std::size_t, float, std::uint32_t, Alignment,
                               WindowState, FontPtr, PicturePtr, std::vector<PicturePtr>>;

// One key of an entry whose object is an `Object`.
template <typename Object>
struct Key {
  std::string_view name;
  ValueKind kind;
  FileValue (*get)(const Object&);
  void (*set)(Object&, FileValue);
  // Whether a save writes the key; null: always.
  bool (*saved)(const Object&) = nullptr;
};

namespace keys {

template <typename>
struct Member;
template <typename C, typename R>
struct Member<R (C::*)() const> {
  using Object = C;
  using Value = std::decay_t<R>;
};
template <typename C, typename V>
struct Member<void (C::*)(V)> {
  using Object = C;
  using Value = std::decay_t<V>;
};
template <typename C, typename V>
struct Member<V C::*> {
  using Object = C;
  using Value = V;
};

// A row's get and set from a getter and a setter (or both from a field).
template <auto Getter>
FileValue Get(const typename Member<decltype(Getter)>::Object& object) {
  using Value = typename Member<decltype(Getter)>::Value;
  if constexpr (std::is_member_function_pointer_v<decltype(Getter)>) {
    return FileValue(std::in_place_type<Value>, (object.*Getter)());
  } else {
    return FileValue(std::in_place_type<Value>, object.*Getter);
  }
}
template <auto Setter>
void Set(typename Member<decltype(Setter)>::Object& object, FileValue value) {
  using Value = typename Member<decltype(Setter)>::Value;
  if constexpr (std::is_member_function_pointer_v<decltype(Setter)>) {
    (object.*Setter)(std::get<Value>(std::move(value)));
  } else {
    object.*Setter = std::get<Value>(std::move(value));
  }
}

}  // namespace keys

// Where a control sits, in twips. A control moves once, after its whole placement is read and
// checked, so that its surface is made once and only at a size a file may give.
struct Placement {
  float left = 0, top = 0, width = 0, height = 0;
};
// A form's client size and the screen position of its client area, in twips, set as one.
struct FormPlacement {
  float width = 0, height = 0, left = 0, top = 0;
};

using keys::Get;
using keys::Set;

inline constexpr Key<Form> kFormKeys[] = {
    {"caption", ValueKind::Text, Get<&Form::Caption>, Set<&Form::SetCaption>},
    {"startCentered", ValueKind::Bool, Get<&Form::StartCentered>, Set<&Form::SetStartCentered>},
    {"backColor", ValueKind::Colour, Get<&Form::BackColor>, Set<&Form::SetBackColor>},
    {"foreColor", ValueKind::Colour, Get<&Form::ForeColor>, Set<&Form::SetForeColor>},
    {"font", ValueKind::Font, Get<&Form::Font>, Set<&Form::SetFont>},
    {"picture", ValueKind::Picture, Get<&Form::Picture>, Set<&Form::SetPicture>,
     [](const Form& form) { return form.Picture() != nullptr; }},
    {"icon", ValueKind::Picture, Get<&Form::Icon>, Set<&Form::SetIcon>,
     [](const Form& form) { return form.Icon() != nullptr; }},
    {"windowState", ValueKind::WindowState, Get<&Form::GetWindowState>, Set<&Form::SetWindowState>},
};

inline constexpr Key<FormPlacement> kFormPlacementKeys[] = {
    {"clientWidth", ValueKind::Twips, Get<&FormPlacement::width>, Set<&FormPlacement::width>},
    {"clientHeight", ValueKind::Twips, Get<&FormPlacement::height>, Set<&FormPlacement::height>},
    {"left", ValueKind::Position, Get<&FormPlacement::left>, Set<&FormPlacement::left>},
    {"top", ValueKind::Position, Get<&FormPlacement::top>, Set<&FormPlacement::top>},
};

inline constexpr Key<Placement> kPlacementKeys[] = {
    {"left", ValueKind::Position, Get<&Placement::left>, Set<&Placement::left>},
    {"top", ValueKind::Position, Get<&Placement::top>, Set<&Placement::top>},
    {"width", ValueKind::Twips, Get<&Placement::width>, Set<&Placement::width>},
    {"height", ValueKind::Twips, Get<&Placement::height>, Set<&Placement::height>},
};

inline constexpr Key<Control> kControlKeys[] = {
    {"tabIndex", ValueKind::Integer, Get<&Control::TabIndex>, Set<&Control::SetTabIndex>},
    {"tabStop", ValueKind::Bool, Get<&Control::TabStop>, Set<&Control::SetTabStop>},
    {"enabled", ValueKind::Bool, Get<&Control::Enabled>, Set<&Control::SetEnabled>},
    {"visible", ValueKind::Bool, Get<&Control::Visible>, Set<&Control::SetVisible>},
    // Only a font of the control's own; without one it uses the form's.
    {"font", ValueKind::Font, Get<&Control::Font>, Set<&Control::SetFont>,
     [](const Control& control) { return control.HasOwnFont(); }},
    {"foreColor", ValueKind::Colour, Get<&Control::ForeColor>, Set<&Control::SetForeColor>},
    {"backColor", ValueKind::Colour, Get<&Control::BackColor>, Set<&Control::SetBackColor>},
    {"toolTipText", ValueKind::Text, Get<&Control::ToolTipText>, Set<&Control::SetToolTipText>,
     [](const Control& control) { return !control.ToolTipText().empty(); }},
};

inline constexpr Key<Label> kLabelKeys[] = {
    {"caption", ValueKind::Text, Get<&Label::Caption>, Set<&Label::SetCaption>},
    {"alignment", ValueKind::Alignment, Get<&Label::GetAlignment>, Set<&Label::SetAlignment>},
    {"transparent", ValueKind::Bool, Get<&Label::Transparent>, Set<&Label::SetTransparent>},
    {"rightToLeft", ValueKind::Bool, Get<&Label::RightToLeft>, Set<&Label::SetRightToLeft>},
    // The control the label names, for assistive technology; it must be on the form.
    {"labelFor", ValueKind::Text, Get<&Label::LabelForControl>, Set<&Label::SetLabelForControl>,
     [](const Label& label) { return !label.LabelForControl().empty(); }},
};

inline constexpr Key<TextBox> kTextBoxKeys[] = {
    {"text", ValueKind::Text, Get<&TextBox::Text>, Set<&TextBox::SetText>},
    {"alignment", ValueKind::Alignment, Get<&TextBox::GetAlignment>, Set<&TextBox::SetAlignment>},
    {"rightToLeft", ValueKind::Bool, Get<&TextBox::RightToLeft>, Set<&TextBox::SetRightToLeft>},
    {"locked", ValueKind::Bool, Get<&TextBox::Locked>, Set<&TextBox::SetLocked>},
    {"maxLength", ValueKind::Length, Get<&TextBox::MaxLength>, Set<&TextBox::SetMaxLength>},
};

// The list is filled in the file's order: image 1 first.
inline constexpr Key<ImageList> kImageListKeys[] = {
    {"images", ValueKind::Pictures, Get<&ImageList::Images>,
     [](ImageList& list, FileValue value) {
       for (PicturePtr& image : std::get<std::vector<PicturePtr>>(value)) list.Add(image);
     }},
};

}  // namespace forms::formfile
