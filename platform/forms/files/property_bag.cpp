#include "platform/forms/files/property_bag.h"

#include <strings.h>

#include <cmath>
#include <limits>

#include "platform/forms/error.h"
#include "platform/forms/units/convert.h"

namespace forms {

namespace {

bool SameKey(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

[[noreturn]] void Mismatch(std::string_view key) {
  throw RuntimeError(kErrTypeMismatch, "property '" + std::string(key) + "'");
}

// Any scalar as a 64-bit integer (booleans are -1/0; numeric text rounds half to even).
std::int64_t AsInteger(const PropertyValue& value, std::string_view key) {
  if (const auto* i = std::get_if<std::int64_t>(&value)) return *i;
  if (const auto* b = std::get_if<bool>(&value)) return *b ? -1 : 0;
  if (const auto* c = std::get_if<Color>(&value)) return c->value;
  if (const auto* s = std::get_if<std::string>(&value)) {
    double number = 0;
    switch (ParseNumber(*s, &number)) {
      case NumberParse::Ok:
        break;
      case NumberParse::OutOfRange:
        throw RuntimeError(kErrOverflow, "property '" + std::string(key) + "'");
      case NumberParse::NotANumber:
        Mismatch(key);
    }
    const double rounded = std::nearbyint(number);
    if (rounded < -9.2e18 || rounded > 9.2e18) {
      throw RuntimeError(kErrOverflow, "property '" + std::string(key) + "'");
    }
    return static_cast<std::int64_t>(rounded);
  }
  Mismatch(key);
}

template <typename T>
T Narrow(std::int64_t value, std::string_view key) {
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
    throw RuntimeError(kErrOverflow, "property '" + std::string(key) + "'");
  }
  return static_cast<T>(value);
}

}  // namespace

const PropertyValue* PropertyBag::Find(std::string_view key) const {
  for (const auto& [name, value] : entries_) {
    if (SameKey(name, key)) return &value;
  }
  return nullptr;
}

bool PropertyBag::Contains(std::string_view key) const {
  return Find(key) != nullptr;
}

void PropertyBag::Set(std::string_view key, PropertyValue value) {
  for (auto& [name, stored] : entries_) {
    if (SameKey(name, key)) {
      stored = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::string(key), std::move(value));
}

void PropertyBag::Remove(std::string_view key) {
  std::erase_if(entries_, [key](const auto& entry) { return SameKey(entry.first, key); });
}

std::int32_t PropertyBag::ReadInt32(std::string_view key, std::int32_t def) const {
  const PropertyValue* value = Find(key);
  if (value == nullptr) return def;
  // Colours keep their bit pattern (system colours read as negative numbers).
  if (const auto* c = std::get_if<Color>(value)) return static_cast<std::int32_t>(c->value);
  return Narrow<std::int32_t>(AsInteger(*value, key), key);
}

std::int16_t PropertyBag::ReadInt16(std::string_view key, std::int16_t def) const {
  const PropertyValue* value = Find(key);
  if (value == nullptr) return def;
  return Narrow<std::int16_t>(AsInteger(*value, key), key);
}

std::string PropertyBag::ReadString(std::string_view key, std::string_view def) const {
  const PropertyValue* value = Find(key);
  if (value == nullptr) return std::string(def);
  if (const auto* s = std::get_if<std::string>(value)) return *s;
  if (const auto* i = std::get_if<std::int64_t>(value)) return std::to_string(*i);
  if (const auto* b = std::get_if<bool>(value)) return *b ? "True" : "False";
  if (const auto* c = std::get_if<Color>(value)) return std::to_string(c->value);
  Mismatch(key);
}

bool PropertyBag::ReadBool(std::string_view key, bool def) const {
  const PropertyValue* value = Find(key);
  if (value == nullptr) return def;
  if (const auto* b = std::get_if<bool>(value)) return *b;
  if (const auto* s = std::get_if<std::string>(value)) {
    if (SameKey(*s, "True")) return true;
    if (SameKey(*s, "False")) return false;
  }
  if (std::holds_alternative<Color>(*value)) Mismatch(key);
  return AsInteger(*value, key) != 0;
}

std::uint32_t PropertyBag::ReadColor(std::string_view key, std::uint32_t def) const {
  const PropertyValue* value = Find(key);
  if (value == nullptr) return def;
  if (const auto* c = std::get_if<Color>(value)) return c->value;
  if (std::holds_alternative<bool>(*value)) Mismatch(key);
  const std::int64_t number = AsInteger(*value, key);
  // A colour is 32 bits, written signed or unsigned.
  if (number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::uint32_t>::max()) {
    throw RuntimeError(kErrOverflow, "property '" + std::string(key) + "'");
  }
  return static_cast<std::uint32_t>(number);
}

FontPtr PropertyBag::ReadFont(std::string_view key, FontPtr def) const {
  const PropertyValue* value = Find(key);
  if (value == nullptr) return def;
  const auto* font = std::get_if<FontPtr>(value);
  if (font == nullptr || !*font) Mismatch(key);
  return (*font)->Clone();
}

PicturePtr PropertyBag::ReadPicture(std::string_view key, PicturePtr def) const {
  const PropertyValue* value = Find(key);
  if (value == nullptr) return def;
  const auto* picture = std::get_if<PicturePtr>(value);
  if (picture == nullptr) Mismatch(key);
  return *picture;
}

void PropertyBag::WriteInt32(std::string_view key, std::int32_t value,
                             std::optional<std::int32_t> def) {
  if (def && *def == value) return Remove(key);
  Set(key, std::int64_t{value});
}

void PropertyBag::WriteInt16(std::string_view key, std::int16_t value,
                             std::optional<std::int16_t> def) {
  if (def && *def == value) return Remove(key);
  Set(key, std::int64_t{value});
}

void PropertyBag::WriteString(std::string_view key, std::string_view value,
                              std::optional<std::string_view> def) {
  if (def && *def == value) return Remove(key);
  Set(key, std::string(value));
}

void PropertyBag::WriteBool(std::string_view key, bool value, std::optional<bool> def) {
  if (def && *def == value) return Remove(key);
  Set(key, value);
}

void PropertyBag::WriteColor(std::string_view key, std::uint32_t value,
                             std::optional<std::uint32_t> def) {
  if (def && *def == value) return Remove(key);
  Set(key, Color{value});
}

void PropertyBag::WriteFont(std::string_view key, const FontPtr& value) {
  if (!value) return Remove(key);
  Set(key, value->Clone());
}

void PropertyBag::WritePicture(std::string_view key, const PicturePtr& value) {
  if (!value) return Remove(key);
  Set(key, value);
}

}  // namespace forms
