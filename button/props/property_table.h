// The control's members, one row each: how a tool or a host reads and writes them by name, and
// how each is persisted with the hosting form.
// WriteProperties, ReadProperties, the designer's member list and vemo-render's --set all come
// from this one table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/forms/files/property_bag.h"

namespace vemo {

class VemoXPButton;

// Every member, in the order of the control's interface, and the one field persisted without a
// property of its own.
enum class Member : std::uint8_t {
  BackColor,
  BackOver,
  ForeColor,
  ForeOver,
  MaskColor,
  ButtonType,
  Caption,
  Enabled,
  Font,
  FontBold,
  FontItalic,
  FontUnderline,
  FontSize,
  FontName,
  ColorScheme,
  ShowFocusRect,
  MousePointer,
  MouseIcon,
  hWnd,
  SoftBevel,
  PictureNormal,
  PictureOver,
  PicturePosition,
  UseMaskColor,
  UseGreyscale,
  SpecialEffect,
  CheckBoxBehaviour,
  Value,
  Version,
  DisableRefresh,
  Refresh,
  ImageIndex,
  AccessibleName,
  HandFlag,
};

// What a value is, in the property and in the store.
enum class ValueKind : std::uint8_t { None, Int32, Int16, Bool, Color, Text, Font, Picture };

// When a load reads the member's key.
enum class Load : std::uint8_t {
  Never,
  Fields,       // in key order, straight into the field
  AfterLayout,  // last, after the loaded fields were laid out
};

using Value = forms::PropertyValue;

// A row names what it has; what it leaves out it has not (no value, no key, no read or write).
struct MemberRow {
  Member id;
  std::string_view name{};  // as the host knows it; "" for a field kept with the form only
  ValueKind kind = ValueKind::None;
  std::string_view changeName{};  // what a write notifies the host of; "" for nothing
  // Persistence: the key and its place among the saved keys (0: not persisted), the kind the
  // store holds, when a load reads it and with what default.
  std::string_view key{};
  std::int8_t saveOrder = 0;
  ValueKind stored = ValueKind::None;
  Load load = Load::Never;
  Value (*defaultValue)(const VemoXPButton&) = nullptr;
  bool saveWithDefault = false;  // the save leaves the key out while it holds its default
  // The property's read and write (with all its write does), and the store straight into the
  // field that a load makes.
  Value (*get)(const VemoXPButton&) = nullptr;
  void (*set)(VemoXPButton&, const Value&) = nullptr;
  void (*loadInto)(VemoXPButton&, const Value&) = nullptr;
};

inline constexpr std::size_t kMemberCount = static_cast<std::size_t>(Member::HandFlag) + 1;

// Every row, in interface order.
std::span<const MemberRow> ButtonMembers();
const MemberRow& MemberOf(Member id);
// The row of the property or method named `name` (without regard to case), or null.
const MemberRow* FindMember(std::string_view name);
// The rows with a key, in the order the keys are saved.
std::span<const MemberRow* const> PersistedMembers();

// Stores `value` under the row's key as the kind the store keeps it in: what a save writes for
// the member, and what a form file holds for it.
void StoreValue(forms::PropertyBag& bag, const MemberRow& row, const Value& value);

// The events, numbered from 1 in this order.
std::span<const std::string_view> ButtonEvents();

}  // namespace vemo
