#include "platform/forms/units/integer_text.h"

#include <charconv>
#include <limits>

namespace forms {

namespace {

bool IsDigit(char c, int base) {
  if (c >= '0' && c <= '9') return true;
  const char lower = static_cast<char>(c | 0x20);
  return base == 16 && lower >= 'a' && lower <= 'f';
}

// The magnitude and sign; nothing for text that is not an integer.
std::optional<std::uint64_t> Magnitude(std::string_view text, bool* negative) {
  *negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    *negative = text[0] == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.size() >= 2 && (text.substr(0, 2) == "0x" || text.substr(0, 2) == "0X" ||
                           text.substr(0, 2) == "&H" || text.substr(0, 2) == "&h")) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (!IsDigit(c, base)) return std::nullopt;
  }
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int64_t> ParseIntegerText(std::string_view text) {
  bool negative = false;
  const std::optional<std::uint64_t> magnitude = Magnitude(text, &negative);
  if (!magnitude) return std::nullopt;
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (*magnitude > kMax + (negative ? 1 : 0)) return std::nullopt;
  if (negative) return static_cast<std::int64_t>(0 - *magnitude);
  return static_cast<std::int64_t>(*magnitude);
}

std::optional<std::uint32_t> ParseColorText(std::string_view text) {
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) return std::nullopt;
  bool negative = false;
  const std::optional<std::uint64_t> value = Magnitude(text, &negative);
  if (!value || *value > 0xFFFFFFFFu) return std::nullopt;
  return static_cast<std::uint32_t>(*value);
}

}  // namespace forms
