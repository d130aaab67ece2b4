#include "app/display_scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/gdi/gdi.h"

namespace app {
namespace {

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// A finite number, the whole text (blanks around it allowed); not the locale's separator: these
// values are written by the desktop, always with a point.
std::optional<double> Number(std::string_view text) {
  text = Trim(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// A positive value as a scale: rounded half up, within 1 to the largest device scale.
std::optional<int> AsScale(std::optional<double> value) {
  if (!value || *value <= 0) return std::nullopt;
  const double rounded = std::floor(*value + 0.5);
  return static_cast<int>(std::clamp(rounded, 1.0, double{gdi::kMaxDeviceScale}));
}

// The value of Xft.dpi in a resource database text ("Xft.dpi:\t192" lines), if it is a number.
std::optional<double> XftDpi(std::string_view resources) {
  constexpr std::string_view kName = "Xft.dpi:";
  while (!resources.empty()) {
    const std::size_t end = std::min(resources.find('\n'), resources.size());
    const std::string_view line = Trim(resources.substr(0, end));
    resources.remove_prefix(std::min(end + 1, resources.size()));
    if (line.starts_with(kName)) return Number(line.substr(kName.size()));
  }
  return std::nullopt;
}

}  // namespace

ScaleChoice ChooseScale(std::optional<int> option,
                        const std::function<const char*(const char*)>& getenv,
                        const std::function<std::string()>& readXResources) {
  if (option) return {*option, "--scale"};
  for (const char* variable : {"GDK_SCALE", "QT_SCALE_FACTOR"}) {
    const char* value = getenv(variable);
    if (value == nullptr) continue;
    if (const std::optional<int> scale = AsScale(Number(value))) return {*scale, variable};
  }
  if (const std::optional<double> dpi = XftDpi(readXResources())) {
    if (const std::optional<int> scale = AsScale(*dpi / 96)) return {*scale, "Xft.dpi"};
  }
  return {1, "default"};
}

}  // namespace app
