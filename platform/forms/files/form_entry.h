// Inside the form-file reader: one entry of a form file (the form's or a control's) read key by
// key as the kinds of the key tables, remembering which keys were read so that the others are
// kept for the save.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/forms/files/form_file_values.h"
#include "platform/forms/files/form_keys.h"

namespace forms::formfile {

class Entry {
 public:
  Entry(const Json& object, Where where, const PictureSources& pictures)
      : object_(object), where_(std::move(where)), pictures_(pictures) {}

  // The value of a key of the tables, read as its kind; nothing when the entry lacks the key.
  std::optional<FileValue> Value(std::string_view key, ValueKind kind);

  // The raw value of a key (null when absent), which counts the key as read.
  const Json* Get(std::string_view key);
  std::optional<float> Number(std::string_view key);
  // A number of twips whose pixels lie within the 32-bit range.
  std::optional<float> Position(std::string_view key);
  std::optional<int> Integer(std::string_view key);
  std::optional<bool> Bool(std::string_view key);
  std::optional<std::string> Text(std::string_view key);
  std::optional<std::uint32_t> Colour(std::string_view key);
  FontPtr FontValue(std::string_view key);
  std::optional<Alignment> Align(std::string_view key);
  // The keys no reader asked for (a JSON object as text; "" for none), kept for the save.
  std::string Extras() const;
  const Where& Place() const { return where_; }

 private:
  const Json& object_;
  Where where_;
  const PictureSources& pictures_;
  std::set<std::string, std::less<>> known_;
};

// Reads every key of a table that the entry has into `object`.
template <typename Object, std::size_t N>
void ReadKeys(Entry& e, const Key<Object> (&keys)[N], std::type_identity_t<Object>& object) {
  for (const Key<Object>& key : keys) {
    if (std::optional<FileValue> v = e.Value(key.name, key.kind)) key.set(object, std::move(*v));
  }
}

}  // namespace forms::formfile
