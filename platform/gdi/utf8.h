// UTF-8, the one encoding of text from end to end, decoded strictly: overlong forms, surrogates
// and values past U+10FFFF are not characters. Each invalid byte stands for one U+FFFD, so a
// reader always moves on and resynchronises at the next sequence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gdi {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the sequence at `pos`; sets `length` to the bytes it spans (1 for an invalid byte,
// which decodes as U+FFFD). `pos` must be inside `s`.
char32_t DecodeUtf8(std::string_view s, std::size_t pos, std::size_t* length);

// The code point at `i` (inside `s`), with `i` moved past it.
char32_t NextCodePoint(std::string_view s, std::size_t& i);

void AppendUtf8(std::string* out, char32_t cp);

bool IsValidUtf8(std::string_view s);

// `s` with each invalid byte replaced by U+FFFD. When `offsets` is given it receives, for every
// byte offset of the result plus its end, the matching offset in `s`.
std::string SanitizeUtf8(std::string_view s, std::vector<std::size_t>* offsets = nullptr);

// Code points in `s`, an invalid byte counting as one.
std::size_t CodePointCount(std::string_view s);
// The first `n` code points of `s` (all of it when it has fewer).
std::string_view FirstCodePoints(std::string_view s, std::size_t n);
// The length of the longest start of `s` of at most `bytes` bytes that ends between code points.
std::size_t FirstBytesOfCodePoints(std::string_view s, std::size_t bytes);
// Whether byte offset `pos` starts a code point (0 and the end included): not inside a sequence.
bool IsCodePointStart(std::string_view s, std::size_t pos);
// Where the code point before `pos` starts (0 for `pos` 0).
std::size_t PreviousCodePoint(std::string_view s, std::size_t pos);

}  // namespace gdi
