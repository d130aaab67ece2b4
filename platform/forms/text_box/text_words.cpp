#include "platform/forms/text_box/text_words.h"

#include <algorithm>

#include "platform/forms/units/convert.h"
#include "platform/gdi/utf8.h"

namespace forms {

namespace {

// Joins two digits into one number: the point and comma, and the Arabic decimal and thousands
// separators.
bool IsNumberJoiner(char32_t cp) {
  return cp == '.' || cp == ',' || cp == 0x066B || cp == 0x066C;
}

// Reads a text's code points where they stand, so that a word move in a megabyte costs the
// code points it passes and no copy of the text. A joiner or a mark between two digits (marks
// skipped) belongs to the word of its number; the run of marks last looked across is kept, so
// that passing a long run of marks costs its length once, not its length squared.
class WordReader {
 public:
  explicit WordReader(std::string_view text) : text_(text) {}

  std::size_t Size() const { return text_.size(); }
  std::size_t Next(std::size_t at) const {
    gdi::NextCodePoint(text_, at);
    return at;
  }
  std::size_t Previous(std::size_t at) const { return gdi::PreviousCodePoint(text_, at); }
  // `offset` within the text, moved on to a code point's start.
  std::size_t Start(std::size_t offset) const {
    offset = std::min(offset, text_.size());
    while (!gdi::IsCodePointStart(text_, offset)) ++offset;
    return offset;
  }

  // Whether the code point at `at` is part of a word.
  bool InWord(std::size_t at) {
    std::size_t after = at;
    const char32_t cp = gdi::NextCodePoint(text_, after);
    if (IsWordCodePoint(cp)) return true;
    if (!IsNumberJoiner(cp) && !IsIgnorableInNumber(cp)) return false;
    const std::size_t before = MarksAround(at).first;
    const std::size_t next = MarksAround(after).second;
    return before > 0 && IsDigitOfAnyScript(At(Previous(before))) && next < text_.size() &&
           IsDigitOfAnyScript(At(next));
  }

 private:
  char32_t At(std::size_t at) const { return gdi::NextCodePoint(text_, at); }
  bool IsMark(std::size_t at) const { return at < text_.size() && IsIgnorableInNumber(At(at)); }

  // The longest run [start, end) of marks that `at` is in or borders (empty where none is).
  std::pair<std::size_t, std::size_t> MarksAround(std::size_t at) {
    if (at >= run_.first && at <= run_.second) return run_;
    std::size_t start = at, end = at;
    while (start > 0 && IsMark(Previous(start))) start = Previous(start);
    while (IsMark(end)) end = Next(end);
    if (start < end) run_ = {start, end};
    return {start, end};
  }

  std::string_view text_;
  std::pair<std::size_t, std::size_t> run_{1, 0};  // none yet
};

}  // namespace

bool IsWordCodePoint(char32_t cp) {
  if (cp < 0x80) {
    return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') ||
           cp == '_';
  }
  if (cp == 0x200C || cp == 0x200D) return true;  // the joiners inside Persian words
  const bool latinPunctuation = cp >= 0x80 && cp <= 0xBF && cp != 0xAA && cp != 0xB5 && cp != 0xBA;
  const bool generalPunctuation = cp >= 0x2000 && cp <= 0x206F;
  // U+061C is a direction mark.
  const bool arabicPunctuation = cp == 0x060C || cp == 0x061B || cp == 0x061C || cp == 0x061F ||
                                 cp == 0x066A || cp == 0x066B || cp == 0x066C || cp == 0x06D4;
  const bool cjkPunctuation = cp >= 0x3000 && cp <= 0x303F;
  return !latinPunctuation && !generalPunctuation && !arabicPunctuation && !cjkPunctuation &&
         cp != 0x2212 && cp != 0xFEFF && cp != 0xFFFD;  // U+2212 is a minus, as '-' is
}

std::size_t PreviousWordStart(std::string_view text, std::size_t offset) {
  WordReader words(text);
  std::size_t at = words.Start(offset);
  while (at > 0 && !words.InWord(words.Previous(at))) at = words.Previous(at);
  while (at > 0 && words.InWord(words.Previous(at))) at = words.Previous(at);
  return at;
}

std::size_t NextWordEnd(std::string_view text, std::size_t offset) {
  WordReader words(text);
  std::size_t at = words.Start(offset);
  while (at < words.Size() && !words.InWord(at)) at = words.Next(at);
  while (at < words.Size() && words.InWord(at)) at = words.Next(at);
  return at;
}

std::pair<std::size_t, std::size_t> WordAround(std::string_view text, std::size_t offset) {
  if (text.empty()) return {0, 0};
  WordReader words(text);
  std::size_t at = words.Start(offset);
  // At the end, or just after a word with a non-word after it: the code point before.
  if (at == words.Size() || (at > 0 && words.InWord(words.Previous(at)) && !words.InWord(at))) {
    at = words.Previous(at);
  }
  const bool word = words.InWord(at);
  std::size_t start = at, end = words.Next(at);
  while (start > 0 && words.InWord(words.Previous(start)) == word) start = words.Previous(start);
  while (end < words.Size() && words.InWord(end) == word) end = words.Next(end);
  return {start, end};
}

}  // namespace forms
