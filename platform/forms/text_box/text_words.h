// Words in a line of text, for moving, deleting and selecting by words. A word is a run of
// letters and digits of any script (a zero-width non-joiner inside a Persian word belongs to
// it); a decimal point or separator between two digits joins them, so "-12.5" holds the word
// "12.5", and so do the direction marks a number ignores (U+2212 is a minus, not a letter). Offsets
// are bytes of the UTF-8 text, on code point boundaries. Each call costs the code points it
// passes, whatever the length of the text.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace forms {

// Whether the code point is part of words.
bool IsWordCodePoint(char32_t cp);

// The start of the word that ends at or before `offset`: what is not a word is skipped back
// first, then the word.
std::size_t PreviousWordStart(std::string_view text, std::size_t offset);
// The end of the word that starts at or after `offset`: what is not a word is skipped first.
std::size_t NextWordEnd(std::string_view text, std::size_t offset);
// What a double click at `offset` selects: the word around it, else the run of blanks and
// punctuation around it, as [start, end).
std::pair<std::size_t, std::size_t> WordAround(std::string_view text, std::size_t offset);

}  // namespace forms
