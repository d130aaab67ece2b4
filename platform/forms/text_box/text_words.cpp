#include "platform/forms/text_box/text_words.h"

#include <vector>

#include "platform/forms/units/convert.h"
#include "platform/gdi/utf8.h"

namespace forms {

namespace {

// Joins two digits into one number: the point and comma, and the Arabic decimal and thousands
// separators.
bool IsNumberJoiner(char32_t cp) {
  return cp == '.' || cp == ',' || cp == 0x066B || cp == 0x066C;
}

struct CodePoint {
  std::size_t offset;
  char32_t value;
};

std::vector<CodePoint> Decode(std::string_view text) {
  std::vector<CodePoint> points;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t at = i;
    points.push_back({at, gdi::NextCodePoint(text, i)});
  }
  return points;
}

// Whether the nearest code point before or after point `i` that a number does not ignore is a
// digit.
bool DigitBefore(const std::vector<CodePoint>& points, std::size_t i) {
  while (i > 0) {
    --i;
    if (!IsIgnorableInNumber(points[i].value)) return IsDigitOfAnyScript(points[i].value);
  }
  return false;
}
bool DigitAfter(const std::vector<CodePoint>& points, std::size_t i) {
  while (++i < points.size()) {
    if (!IsIgnorableInNumber(points[i].value)) return IsDigitOfAnyScript(points[i].value);
  }
  return false;
}

// Whether code point `i` is part of a word: a joiner or an ignored mark between digits too,
// since numbers are read as if the marks were not there.
bool InWord(const std::vector<CodePoint>& points, std::size_t i) {
  const char32_t cp = points[i].value;
  if (IsWordCodePoint(cp)) return true;
  return (IsNumberJoiner(cp) || IsIgnorableInNumber(cp)) && DigitBefore(points, i) &&
         DigitAfter(points, i);
}

// The index of the code point that starts at or contains `offset` (points.size() at the end).
std::size_t IndexAt(const std::vector<CodePoint>& points, std::size_t offset) {
  std::size_t i = 0;
  while (i < points.size() && points[i].offset < offset) ++i;
  return i;
}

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
  const std::vector<CodePoint> points = Decode(text);
  std::size_t i = IndexAt(points, offset);
  while (i > 0 && !InWord(points, i - 1)) --i;
  while (i > 0 && InWord(points, i - 1)) --i;
  return i < points.size() ? points[i].offset : text.size();
}

std::size_t NextWordEnd(std::string_view text, std::size_t offset) {
  const std::vector<CodePoint> points = Decode(text);
  std::size_t i = IndexAt(points, offset);
  while (i < points.size() && !InWord(points, i)) ++i;
  while (i < points.size() && InWord(points, i)) ++i;
  return i < points.size() ? points[i].offset : text.size();
}

std::pair<std::size_t, std::size_t> WordAround(std::string_view text, std::size_t offset) {
  const std::vector<CodePoint> points = Decode(text);
  if (points.empty()) return {0, 0};
  std::size_t i = IndexAt(points, offset);
  // At the end, or just after a word with a non-word after it: the code point before.
  if (i == points.size() || (i > 0 && InWord(points, i - 1) && !InWord(points, i))) --i;
  const bool word = InWord(points, i);
  std::size_t start = i, end = i + 1;
  while (start > 0 && InWord(points, start - 1) == word) --start;
  while (end < points.size() && InWord(points, end) == word) ++end;
  return {points[start].offset, end < points.size() ? points[end].offset : text.size()};
}

}  // namespace forms
