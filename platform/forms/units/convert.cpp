#include "platform/forms/units/convert.h"

#include <langinfo.h>
#include <locale.h>
#include <charconv>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/forms/error.h"
#include "platform/gdi/utf8.h"

namespace forms {

namespace {

bool IsBlank(char32_t c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0xA0;
}

// Stands for U+066C, the Arabic thousands separator, once the text is ASCII.
constexpr char kGroupMark = '_';

// Whether the whole part of a number, in its ASCII form, has its digits in groups of three
// after a first group of one to three, where it is grouped at all.
bool GroupedRight(std::string_view s) {
  if (s.find(kGroupMark) == std::string_view::npos) return true;
  std::size_t group = 0;
  bool first = true;
  for (const char c : s) {
    if (c != kGroupMark) {
      ++group;
      continue;
    }
    if (group == 0 || group > 3 || (!first && group != 3)) return false;
    first = false;
    group = 0;
  }
  return group == 3;
}

}  // namespace

// That of the numeric locale the program chose with setlocale, or, while it runs in the "C" locale,
// that of the user's environment (LC_ALL, LC_NUMERIC, LANG).
std::string DecimalSeparator() {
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

bool IsDigitOfAnyScript(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

bool IsIgnorableInNumber(char32_t c) {
  return c == 0x200E || c == 0x200F || c == 0x061C || c == 0x200C;
}

bool HasSlashBetweenDigits(std::string_view text) {
  char32_t before = 0;  // the last code point that counts
  bool slashAfterDigit = false;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = gdi::NextCodePoint(text, i);
    if (IsIgnorableInNumber(c)) continue;
    if (slashAfterDigit && IsDigitOfAnyScript(c)) return true;
    slashAfterDigit = c == '/' && IsDigitOfAnyScript(before);
    before = c;
  }
  return false;
}

bool ScanNumber(std::string_view text, DecimalParts* parts) {
  const std::string sep = DecimalSeparator();
  // Normalise to ASCII: digits of every script to 0-9, the separator to '.', U+2212 to '-'.
  std::string ascii;
  ascii.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, sep.size(), sep) == 0) {
      ascii.push_back('.');
      i += sep.size();
      continue;
    }
    const char32_t c = gdi::NextCodePoint(text, i);
    if (c >= U'\u06F0' && c <= U'\u06F9') {
      ascii.push_back(static_cast<char>('0' + (c - U'\u06F0')));
    } else if (c >= U'\u0660' && c <= U'\u0669') {
      ascii.push_back(static_cast<char>('0' + (c - U'\u0660')));
    } else if (c == U'\u066B') {
      ascii.push_back('.');
    } else if (c == U'\u066C') {
      ascii.push_back(kGroupMark);
    } else if (c == U'\u2212') {
      ascii.push_back('-');
    } else if (IsIgnorableInNumber(c)) {
      continue;
    } else if (IsBlank(c)) {
      ascii.push_back(' ');
    } else if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E') {
      ascii.push_back(static_cast<char>(c));
    } else {
      return false;  // a '.' that is not the locale's separator, or any other
    }
  }
  const std::size_t first = ascii.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  const std::size_t last = ascii.find_last_not_of(' ');
  std::string_view s(ascii.data() + first, last - first + 1);

  // [sign] digits [. digits] [(e|E) [sign] digits], at least one mantissa digit.
  std::size_t p = 0;
  bool negative = false;
  if (p < s.size() && (s[p] == '+' || s[p] == '-')) negative = s[p++] == '-';
  const auto isDigit = [&](std::size_t at) {
    return at < s.size() && s[at] >= '0' && s[at] <= '9';
  };
  std::string digits;
  const std::size_t wholeStart = p;
  while (isDigit(p) || (p < s.size() && s[p] == kGroupMark)) {
    if (s[p] != kGroupMark) digits.push_back(s[p]);
    ++p;
  }
  if (!GroupedRight(s.substr(wholeStart, p - wholeStart))) return false;
  std::int64_t fractionDigits = 0;
  if (p < s.size() && s[p] == '.') {
    ++p;
    for (; isDigit(p); ++fractionDigits) digits.push_back(s[p++]);
  }
  if (digits.empty()) return false;
  std::int64_t exponent = 0;
  if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
    ++p;
    bool expNegative = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) expNegative = s[p++] == '-';
    if (!isDigit(p)) return false;
    constexpr std::int64_t kBound = 1'000'000'000'000'000;
    for (; isDigit(p); ++p) exponent = std::min(exponent * 10 + (s[p] - '0'), kBound);
    if (expNegative) exponent = -exponent;
  }
  if (p != s.size()) return false;

  const std::size_t lead = digits.find_first_not_of('0');
  parts->negative = negative;
  if (lead == std::string::npos) {
    parts->digits.clear();
    parts->exponent = 0;
    return true;
  }
  const std::size_t end = digits.find_last_not_of('0') + 1;
  parts->digits = digits.substr(lead, end - lead);
  parts->exponent = exponent - fractionDigits + static_cast<std::int64_t>(digits.size() - end);
  return true;
}

NumberParse ParseNumber(std::string_view text, double* value) {
  DecimalParts parts;
  if (!ScanNumber(text, &parts)) return NumberParse::NotANumber;
  double result = 0;
  if (!parts.digits.empty()) {
    const std::string number = parts.digits + 'e' + std::to_string(parts.exponent);
    const auto ec = std::from_chars(number.data(), number.data() + number.size(), result).ec;
    if (ec == std::errc::result_out_of_range) {
      // Which side of the range: 10^(exponent + digits) is just above the value.
      if (parts.exponent + static_cast<std::int64_t>(parts.digits.size()) > 0) {
        return NumberParse::OutOfRange;
      }
      result = 0.0;  // below the smallest double: it rounds to zero
    }
    if (std::isinf(result)) return NumberParse::OutOfRange;
  }
  *value = parts.negative ? -result : result;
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

std::string DecimalText(const DecimalParts& parts) {
  const std::size_t last = parts.digits.find_last_not_of('0');
  if (last == std::string::npos) return "0";  // negative zero too
  const std::string_view digits = std::string_view(parts.digits).substr(0, last + 1);
  // The exponent of the leading digit decides between the plain and the exponent form.
  const std::int64_t lead = parts.exponent + static_cast<std::int64_t>(parts.digits.size()) - 1;
  const std::string sep = DecimalSeparator();
  std::string out = parts.negative ? "-" : "";
  if (lead >= -4 && lead < 15) {
    if (lead < 0) {
      out += '0';
      out += sep;
      out.append(static_cast<std::size_t>(-lead - 1), '0');
      out += digits;
    } else if (const auto whole = static_cast<std::size_t>(lead + 1); digits.size() <= whole) {
      out += digits;
      out.append(whole - digits.size(), '0');
    } else {
      out += digits.substr(0, whole);
      out += sep;
      out += digits.substr(whole);
    }
    return out;
  }
  out += digits[0];
  if (digits.size() > 1) {
    out += sep;
    out += digits.substr(1);
  }
  out += lead < 0 ? "E-" : "E+";
  const std::string power = std::to_string(lead < 0 ? -lead : lead);
  if (power.size() < 2) out += '0';
  out += power;
  return out;
}

std::string NumberToText(double value) {
  if (!std::isfinite(value)) throw RuntimeError(kErrOverflow);
  // d.dddddddddddddde±x: the 15 significant digits and the exponent of the first.
  char buffer[64];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                  std::chars_format::scientific, 14)
                        .ptr;
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t e = text.find('e');
  int power = 0;
  std::from_chars(text.data() + e + 2, end, power);
  if (text[e + 1] == '-') power = -power;
  DecimalParts parts;
  parts.negative = value < 0;
  parts.digits.assign(1, text[0]);
  parts.digits.append(text.substr(2, e - 2));
  parts.exponent = power - 14;
  return DecimalText(parts);
}

}  // namespace forms
