// Numbers as text: the locale-aware conversions the calculator's boxes rely on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace forms {

enum class NumberParse { Ok, NotANumber, OutOfRange };

// A decimal number taken apart: its value is ±digits × 10^exponent. `digits` are ASCII, without
// leading or trailing zeros; empty for zero.
struct DecimalParts {
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;
};

// The lexical rules of a typed number, the one scan every conversion of text to a number uses:
// blanks around, a sign (U+2212 is a minus too), digits, an optional fraction (the LC_NUMERIC
// decimal separator, or U+066B) and exponent; Persian and Arabic-Indic digits count as digits,
// U+066C may split the whole part into groups of three, and IsIgnorableInNumber's marks are
// skipped wherever they stand. False when `text` is not a number; `*parts` is written only on
// true. The scan knows no range: a typed exponent beyond ±10^15 is kept at that bound, far
// outside any range a conversion takes.
bool ScanNumber(std::string_view text, DecimalParts* parts);

// 0-9 and the Persian and Arabic-Indic digits.
bool IsDigitOfAnyScript(char32_t c);
// The direction marks (U+200E, U+200F, U+061C) and the zero-width non-joiner that text pasted
// from right-to-left pages carries around and inside numbers.
bool IsIgnorableInNumber(char32_t c);
// A slash between two digits (marks skipped): a Persian decimal mark, or a fraction. Not a
// number either way; the reader is told how to write the point instead.
bool HasSlashBetweenDigits(std::string_view text);
// The user's decimal separator (LC_NUMERIC), which ScanNumber takes besides U+066B.
std::string DecimalSeparator();

// The text of a number already rounded to at most 15 significant digits, laid out like %.15G
// with the locale's separator (1, -4, 0.5, 1E-05, 1E+15), whatever the size of its exponent
// (1.6E-399); zero is "0" whatever its sign.
std::string DecimalText(const DecimalParts& parts);

// Text to the nearest double, by ScanNumber's rules (inf, nan and hexadecimal forms are not
// numbers); a value beyond the double range is OutOfRange, one below it is 0. `*value` is written
// only on Ok.
NumberParse ParseNumber(std::string_view text, double* value);

// ParseNumber, raising error 13 "Type mismatch" for a non-number and 6 "Overflow" out of range.
double TextToNumber(std::string_view text);

// A double to text: rounded to 15 significant digits and laid out by DecimalText. Infinities and
// NaN raise error 6 "Overflow" (no finite text stands for them).
std::string NumberToText(double value);

}  // namespace forms
