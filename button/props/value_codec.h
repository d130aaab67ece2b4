// One codec per kind of member value: the value a text stands for (vemo-render's --set, the
// fuzz target, the tests), and the value as a property store keeps it (saves, loads, form files).
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include "button/props/property_table.h"
#include "platform/forms/files/property_bag.h"

namespace vemo {

// A text that is no value of the kind, with a message that names it ("not a colour: 0x-1").
struct ValueTextError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

struct ValueCodec {
  // The value `text` stands for; `current` is the member's value now (a font named without a
  // size keeps the current size). Throws ValueTextError, or the runtime's error for a picture
  // file that cannot be read.
  Value (*parse)(std::string_view text, const Value& current);
  // The key's value in `bag`, or `def` when it is absent.
  Value (*read)(const forms::PropertyBag& bag, std::string_view key, const Value& def);
  // `value` under `key`; with a default, the key is left out while it holds it.
  void (*write)(forms::PropertyBag& bag, std::string_view key, const Value& value,
                const Value* def);
};

// The codec of `kind`; ValueKind::None has one that refuses every text and stores nothing.
const ValueCodec& CodecOf(ValueKind kind);

}  // namespace vemo
