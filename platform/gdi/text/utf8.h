// UTF-8 decoding for the text engine. Text is UTF-8 end to end; invalid bytes are never passed
// on to the shaper, they become U+FFFD.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gdi::text {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the sequence at `pos`; sets `length` to the bytes it spans (1 for an invalid byte,
// which decodes as U+FFFD). `pos` must be inside `s`.
char32_t DecodeUtf8(std::string_view s, std::size_t pos, std::size_t* length);

void AppendUtf8(std::string* out, char32_t cp);

bool IsValidUtf8(std::string_view s);

// `s` with each invalid byte replaced by U+FFFD. When `offsets` is given it receives, for every
// byte offset of the result plus its end, the matching offset in `s`.
std::string SanitizeUtf8(std::string_view s, std::vector<std::size_t>* offsets = nullptr);

}  // namespace gdi::text
