// Integers and colours written as text (form files, the tools' options): decimal, or
// hexadecimal after "0x" or "&H", with an optional sign in front of it all. Nothing else is a
// number: no blanks, no sign after the prefix ("0x-1"), no empty digits, nothing after them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace forms {

// The value, or nothing when the text is not such an integer or does not fit in 64 bits.
std::optional<std::int64_t> ParseIntegerText(std::string_view text);

// A colour: such an integer from 0 to 0xFFFFFFFF, without a sign (0xBBGGRR, or 0x800000NN for a
// system colour).
std::optional<std::uint32_t> ParseColorText(std::string_view text);

}  // namespace forms
