// The persisted property set: the keys of the member table, saved in their order and loaded
// straight into the fields, none of the write logic running.
#include <fmt/format.h>

#include "button/props/property_table.h"
#include "button/vemo_xp_button.h"
#include "platform/forms/error.h"

namespace vemo {

namespace {

std::int64_t IntegerOf(const Value& v) {
  return std::get<std::int64_t>(v);
}

// The row's key as the kind the store keeps, or `def` when it is absent.
Value ReadStored(const forms::PropertyBag& bag, const MemberRow& row, const Value& def) {
  switch (row.stored) {
    case ValueKind::Int32:
      return bag.ReadInt32(row.key, static_cast<std::int32_t>(IntegerOf(def)));
    case ValueKind::Int16:
      return bag.ReadInt16(row.key, static_cast<std::int16_t>(IntegerOf(def)));
    case ValueKind::Bool:
      return bag.ReadBool(row.key, std::get<bool>(def));
    case ValueKind::Color:
      return forms::Color{bag.ReadColor(row.key, std::get<forms::Color>(def).value)};
    case ValueKind::Text:
      return bag.ReadString(row.key, std::get<std::string>(def));
    case ValueKind::Font:
      return bag.ReadFont(row.key, std::get<forms::FontPtr>(def));
    case ValueKind::Picture:
      return bag.ReadPicture(row.key, std::get<forms::PicturePtr>(def));
    case ValueKind::None:
      break;
  }
  return def;
}

// An integer of the store's width under `key`; with a default, left out while it holds it.
template <typename T>
void WriteInteger(void (forms::PropertyBag::*write)(std::string_view, T, std::optional<T>),
                  forms::PropertyBag& bag, std::string_view key, const Value& value,
                  const Value* def) {
  std::optional<T> kept;
  if (def != nullptr) kept = static_cast<T>(IntegerOf(*def));
  (bag.*write)(key, static_cast<T>(IntegerOf(value)), kept);
}

// `value` under the row's key; with a default, the key is left out while it holds it.
void WriteStored(forms::PropertyBag& bag, const MemberRow& row, const Value& value,
                 const Value* def) {
  switch (row.stored) {
    case ValueKind::Int32:
      WriteInteger<std::int32_t>(&forms::PropertyBag::WriteInt32, bag, row.key, value, def);
      return;
    case ValueKind::Int16:
      WriteInteger<std::int16_t>(&forms::PropertyBag::WriteInt16, bag, row.key, value, def);
      return;
    case ValueKind::Bool:
      bag.WriteBool(row.key, std::get<bool>(value));
      return;
    case ValueKind::Color:
      bag.WriteColor(row.key, std::get<forms::Color>(value).value);
      return;
    case ValueKind::Text:
      bag.WriteString(row.key, std::get<std::string>(value));
      return;
    case ValueKind::Font:
      bag.WriteFont(row.key, std::get<forms::FontPtr>(value));
      return;
    case ValueKind::Picture:
      bag.WritePicture(row.key, std::get<forms::PicturePtr>(value));
      return;
    case ValueKind::None:
      return;
  }
}

}  // namespace

void VemoXPButton::OnReadProperties(const forms::PropertyBag& bag) {
  // A key that fails ends the load there, keeping what was read before, with the control and
  // the key named.
  std::string_view key;
  const auto load = [&](Load when) {
    for (const MemberRow* row : PersistedMembers()) {
      if (row->load != when) continue;
      key = row->key;
      row->loadInto(*this, ReadStored(bag, *row, row->defaultValue(*this)));
    }
  };
  try {
    load(Load::Fields);
    SetSurfaceEnabled(s_.enabled);
    CalcPictureSize();
    CalcRects();
    SetAccessKeys();
    load(Load::AfterLayout);
  } catch (const forms::RuntimeError& error) {
    throw forms::RuntimeError(error.Number(),
                              fmt::format("{}, property \"{}\"", Ambient().displayName, key));
  }
}

void StoreValue(forms::PropertyBag& bag, const MemberRow& row, const Value& value) {
  WriteStored(bag, row, value, nullptr);
}

void VemoXPButton::OnWriteProperties(forms::PropertyBag& bag) {
  for (const MemberRow* row : PersistedMembers()) {
    if (!row->saveWithDefault) {
      WriteStored(bag, *row, row->get(*this), nullptr);
      continue;
    }
    const vemo::Value def = row->defaultValue(*this);
    WriteStored(bag, *row, row->get(*this), &def);
  }
}

}  // namespace vemo
