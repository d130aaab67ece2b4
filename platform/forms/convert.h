// Numbers as text: the locale-aware conversions the calculator's boxes rely on.
#pragma once

#include <string>
#include <string_view>

namespace forms {

enum class NumberParse { Ok, NotANumber, OutOfRange };

// Text to number: blanks around, a sign, digits, an optional fraction (the LC_NUMERIC decimal
// separator, or U+066B) and exponent. Persian and Arabic-Indic digits count as digits. inf, nan
// and hexadecimal forms are not numbers; a value beyond the double range is OutOfRange.
// `*value` is written only on Ok.
NumberParse ParseNumber(std::string_view text, double* value);

// ParseNumber, raising error 13 "Type mismatch" for a non-number and 6 "Overflow" out of range.
double TextToNumber(std::string_view text);

// Number to text like %.15G with the locale's separator: 1, -4, 0.5, 1E-05, 1E+15; negative
// zero is "0". Infinities and NaN raise error 6 "Overflow" (no finite text stands for them).
std::string NumberToText(double value);

}  // namespace forms
