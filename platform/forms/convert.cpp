#include "platform/forms/convert.h"

#include <langinfo.h>
#include <locale.h>
#include <charconv>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/forms/error.h"
#include "platform/forms/utf8.h"

namespace forms {

namespace {

// The user's decimal separator: that of the numeric locale the program chose with setlocale,
// or, while it runs in the "C" locale, that of the user's environment (LC_ALL, LC_NUMERIC, LANG).
std::string LocaleSeparator() {
  const char* current = std::setlocale(LC_NUMERIC, nullptr);
  if (current != nullptr && std::strcmp(current, "C") != 0 && std::strcmp(current, "POSIX") != 0) {
    const std::lconv* conv = std::localeconv();
    if (conv != nullptr && conv->decimal_point != nullptr && conv->decimal_point[0] != '\0') {
      return conv->decimal_point;
    }
  }
  static const std::string user = [] {
    std::string sep = ".";
    if (locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr))) {
      const char* radix = nl_langinfo_l(RADIXCHAR, loc);
      if (radix != nullptr && radix[0] != '\0') sep = radix;
      freelocale(loc);
    }
    return sep;
  }();
  return user;
}

bool IsBlank(char32_t c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0xA0;
}

}  // namespace

NumberParse ParseNumber(std::string_view text, double* value) {
  const std::string sep = LocaleSeparator();
  // Normalise to ASCII: digits of every script to 0-9, the separator to '.'.
  std::string ascii;
  ascii.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, sep.size(), sep) == 0) {
      ascii.push_back('.');
      i += sep.size();
      continue;
    }
    const char32_t c = NextCodePoint(text, i);
    if (c >= U'\u06F0' && c <= U'\u06F9') {
      ascii.push_back(static_cast<char>('0' + (c - U'\u06F0')));
    } else if (c >= U'\u0660' && c <= U'\u0669') {
      ascii.push_back(static_cast<char>('0' + (c - U'\u0660')));
    } else if (c == U'\u066B') {
      ascii.push_back('.');
    } else if (IsBlank(c)) {
      ascii.push_back(' ');
    } else if (c < 0x80 && c != '.') {
      ascii.push_back(static_cast<char>(c));
    } else {
      return NumberParse::NotANumber;  // a '.' that is not the locale's separator, or any other
    }
  }
  const std::size_t first = ascii.find_first_not_of(' ');
  if (first == std::string::npos) return NumberParse::NotANumber;
  const std::size_t last = ascii.find_last_not_of(' ');
  std::string_view s(ascii.data() + first, last - first + 1);

  // [sign] digits [. digits] [(e|E) [sign] digits], at least one mantissa digit.
  std::size_t p = 0;
  bool negative = false;
  if (p < s.size() && (s[p] == '+' || s[p] == '-')) negative = s[p++] == '-';
  const std::size_t mantissa = p;
  std::size_t intDigits = 0, fracDigits = 0, leadingZeros = 0;
  bool seenNonZero = false;
  while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
    if (s[p] != '0') seenNonZero = true;
    if (!seenNonZero) ++leadingZeros;
    ++intDigits;
    ++p;
  }
  if (p < s.size() && s[p] == '.') {
    ++p;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
      if (s[p] != '0') seenNonZero = true;
      ++fracDigits;
      ++p;
    }
  }
  if (intDigits + fracDigits == 0) return NumberParse::NotANumber;
  long long exponent = 0;
  if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
    ++p;
    bool expNegative = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) expNegative = s[p++] == '-';
    if (p == s.size() || s[p] < '0' || s[p] > '9') return NumberParse::NotANumber;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
      if (exponent < 100000) exponent = exponent * 10 + (s[p] - '0');
      ++p;
    }
    if (expNegative) exponent = -exponent;
  }
  if (p != s.size()) return NumberParse::NotANumber;

  double result = 0;
  const std::string_view number = s.substr(mantissa);
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), result);
  if (ec == std::errc::result_out_of_range) {
    // Which side of the range: the decimal magnitude of the first significant digit.
    const long long magnitude = exponent + static_cast<long long>(intDigits - leadingZeros);
    if (seenNonZero && magnitude > 0) return NumberParse::OutOfRange;
    result = 0.0;  // below the smallest double: it rounds to zero
  } else if (ec != std::errc() || end != number.data() + number.size()) {
    return NumberParse::NotANumber;
  }
  if (std::isinf(result)) return NumberParse::OutOfRange;
  *value = negative ? -result : result;
  return NumberParse::Ok;
}

double TextToNumber(std::string_view text) {
  double value = 0;
  switch (ParseNumber(text, &value)) {
    case NumberParse::Ok:
      return value;
    case NumberParse::OutOfRange:
      throw RuntimeError(kErrOverflow);
    case NumberParse::NotANumber:
      break;
  }
  throw RuntimeError(kErrTypeMismatch);
}

std::string NumberToText(double value) {
  if (!std::isfinite(value)) throw RuntimeError(kErrOverflow);
  if (value == 0) return "0";  // negative zero too
  char buffer[64];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text(buffer, ec == std::errc() ? end : buffer);
  const std::string sep = LocaleSeparator();
  std::string out;
  for (char c : text) {
    if (c == 'e') {
      out.push_back('E');
    } else if (c == '.') {
      out += sep;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace forms
