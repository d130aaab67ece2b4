#include "platform/forms/input/keys.h"

#include <strings.h>

#include <charconv>

namespace forms {

namespace {

struct KeyName {
  std::string_view name;
  std::int16_t code;
};
// Every spelling a script or a keystroke string may use.
constexpr KeyName kKeyNames[] = {
    {"Tab", kKeyTab},        {"Space", kKeySpace},
    {"Return", kKeyReturn},  {"Enter", kKeyReturn},
    {"Escape", kKeyEscape},  {"Esc", kKeyEscape},
    {"Backspace", kKeyBack}, {"Back", kKeyBack},
    {"BS", kKeyBack},        {"Delete", kKeyDelete},
    {"Del", kKeyDelete},     {"Home", kKeyHome},
    {"End", kKeyEnd},        {"PageUp", kKeyPageUp},
    {"PgUp", kKeyPageUp},    {"PageDown", kKeyPageDown},
    {"PgDn", kKeyPageDown},  {"Left", kKeyLeft},
    {"Up", kKeyUp},          {"Right", kKeyRight},
    {"Down", kKeyDown},
};

}  // namespace

std::int16_t KeyCodeNamed(std::string_view name) {
  for (const KeyName& k : kKeyNames) {
    if (name.size() == k.name.size() && strncasecmp(name.data(), k.name.data(), name.size()) == 0) {
      return k.code;
    }
  }
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
    int n = 0;
    const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    if (ec == std::errc() && end == name.data() + name.size() && n >= 1 && n <= 12) {
      return static_cast<std::int16_t>(kKeyF1 + n - 1);
    }
  }
  return 0;
}

char32_t FoldAccessKey(char32_t c) {
  const auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
  if (in(U'A', U'Z')) return c + 0x20;
  if (in(0xC0, 0xDE) && c != 0xD7) return c + 0x20;     // Latin-1 capitals, not the sign ×
  if (in(0x391, 0x3A9) && c != 0x3A2) return c + 0x20;  // Greek capitals
  if (in(0x410, 0x42F)) return c + 0x20;                // Cyrillic capitals
  if (in(0x400, 0x40F)) return c + 0x50;
  return c;
}

}  // namespace forms
