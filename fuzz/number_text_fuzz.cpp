// Any text either parses or is refused; a parsed number written back as text parses again to a
// value within the 15 significant digits the text keeps.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/forms/units/convert.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  double value = 0;
  if (forms::ParseNumber(text, &value) != forms::NumberParse::Ok) return 0;
  if (!std::isfinite(value)) std::abort();
  const std::string written = forms::NumberToText(value);
  double again = 0;
  if (forms::ParseNumber(written, &again) != forms::NumberParse::Ok) std::abort();
  if (value != 0 && std::fabs(again - value) > std::fabs(value) * 1e-14) std::abort();
  return 0;
}
