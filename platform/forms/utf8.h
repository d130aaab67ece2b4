// UTF-8 decoding for the runtime's own text handling (typed text, numbers).
#pragma once

#include <cstddef>
#include <string_view>

namespace forms {

// Decodes the code point at `i` (inside `s`) and advances `i` past it. A broken or cut sequence
// decodes as U+FFFD and spans one byte, so the next call resynchronises.
char32_t NextCodePoint(std::string_view s, std::size_t& i);

}  // namespace forms
