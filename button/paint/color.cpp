#include "button/paint/color.h"

#include <algorithm>

namespace vemo {

namespace {

std::int32_t Channel(gdi::COLORREF color, int shift) {
  return static_cast<std::int32_t>((color >> shift) & 0xFF);
}

gdi::COLORREF Assemble(std::int32_t r, std::int32_t g, std::int32_t b) {
  return static_cast<gdi::COLORREF>(r) | (static_cast<gdi::COLORREF>(g) << 8) |
         (static_cast<gdi::COLORREF>(b) << 16);
}

}  // namespace

gdi::COLORREF ShiftColor(gdi::COLORREF color, std::int32_t amount, bool blueProportional,
                         bool softBevel) {
  if (softBevel) amount /= 2;
  // 64-bit so that no amount a caller can pass overflows before the clamp.
  const std::int64_t a = amount;
  std::int64_t r = Channel(color, 0) + a;
  std::int64_t g = Channel(color, 8) + a;
  const std::int64_t blue = Channel(color, 16);
  std::int64_t b = blueProportional ? blue + blue * a / 192 : blue + a;
  if (a > 0) {
    r = std::min<std::int64_t>(r, 255);
    g = std::min<std::int64_t>(g, 255);
    b = std::min<std::int64_t>(b, 255);
  } else if (a < 0) {
    r = std::max<std::int64_t>(r, 0);
    g = std::max<std::int64_t>(g, 0);
    b = std::max<std::int64_t>(b, 0);
  }
  return Assemble(static_cast<std::int32_t>(r), static_cast<std::int32_t>(g),
                  static_cast<std::int32_t>(b));
}

gdi::COLORREF LightenColor(gdi::COLORREF color, std::int32_t amount) {
  const auto lighten = [amount](std::int32_t c) {
    const std::int64_t v = amount + (255 - static_cast<std::int64_t>(amount)) * c / 255;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, 255));
  };
  return Assemble(lighten(Channel(color, 0)), lighten(Channel(color, 8)),
                  lighten(Channel(color, 16)));
}

gdi::COLORREF TranslateColor(std::uint32_t oleColor) {
  return gdi::ResolveColor(oleColor, 0);  // black for a colour without a value
}

}  // namespace vemo
