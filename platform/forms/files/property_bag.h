// A control's property store: named values that the host keeps with the form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/forms/controls/font.h"
#include "platform/forms/pictures/picture.h"

namespace forms {

// A colour value (OLE colour: 0x00BBGGRR or 0x80000000 + a system colour index).
struct Color {
  std::uint32_t value = 0;
  friend bool operator==(Color, Color) = default;
};

// Kinds of stored values: integer, string, boolean, colour, font, picture.
using PropertyValue = std::variant<std::int64_t, std::string, bool, Color, FontPtr, PicturePtr>;

class PropertyBag {
 public:
  // Reads: the stored value converted to the kind asked for, or `def` when the key is absent.
  // Keys match without regard to case. A value that cannot be converted raises 13 "Type
  // mismatch" naming the key; an integer that does not fit raises 6 "Overflow" naming the key.
  std::int32_t ReadInt32(std::string_view key, std::int32_t def) const;
  std::int16_t ReadInt16(std::string_view key, std::int16_t def) const;
  std::string ReadString(std::string_view key, std::string_view def) const;
  bool ReadBool(std::string_view key, bool def) const;
  std::uint32_t ReadColor(std::string_view key, std::uint32_t def) const;
  // A stored font comes back as a new font object of its own; `def` comes back as given.
  FontPtr ReadFont(std::string_view key, FontPtr def) const;
  PicturePtr ReadPicture(std::string_view key, PicturePtr def) const;

  // Writes: with a default equal to the value nothing is stored (and an earlier entry of the
  // key is removed). A null font or picture is not stored.
  void WriteInt32(std::string_view key, std::int32_t value, std::optional<std::int32_t> def = {});
  void WriteInt16(std::string_view key, std::int16_t value, std::optional<std::int16_t> def = {});
  void WriteString(std::string_view key, std::string_view value,
                   std::optional<std::string_view> def = {});
  void WriteBool(std::string_view key, bool value, std::optional<bool> def = {});
  void WriteColor(std::string_view key, std::uint32_t value, std::optional<std::uint32_t> def = {});
  // Stores a snapshot of the font's attributes.
  void WriteFont(std::string_view key, const FontPtr& value);
  void WritePicture(std::string_view key, const PicturePtr& value);

  // Raw access (form files, tests): entries in the order first written.
  bool Contains(std::string_view key) const;
  const PropertyValue* Find(std::string_view key) const;
  void Set(std::string_view key, PropertyValue value);
  void Remove(std::string_view key);
  const std::vector<std::pair<std::string, PropertyValue>>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }

 private:
  std::vector<std::pair<std::string, PropertyValue>> entries_;
};

}  // namespace forms
