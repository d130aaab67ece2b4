// Inside the form-file writer: values written as a form file holds them, key table by key table.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/forms/files/form_file_values.h"
#include "platform/forms/files/form_keys.h"

namespace forms::formfile {

// Writes values of one entry: pictures relative to the file's folder.
struct Writer {
  const std::filesystem::path& folder;
  Where where;

  Json Value(std::string_view key, ValueKind kind, const FileValue& value) const;
};

// Writes every key of a table that is saved for `object` into `entry`.
template <typename Object, std::size_t N>
void WriteKeys(Json& entry, const Key<Object> (&keys)[N],
               const std::type_identity_t<Object>& object, const Writer& writer) {
  for (const Key<Object>& key : keys) {
    if (key.saved == nullptr || key.saved(object)) {
      entry[std::string(key.name)] = writer.Value(key.name, key.kind, key.get(object));
    }
  }
}

// Adds the keys kept from the load (a JSON object as text) that `into` does not have.
void MergeExtras(Json& into, const std::string& extras);

}  // namespace forms::formfile
