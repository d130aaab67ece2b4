#include "button/paint/gradient.h"

#include <cmath>

#include "button/paint/color.h"
#include "button/paint/primitives.h"

namespace vemo {

namespace {

// Halves go to the even neighbour whatever the floating-point environment says.
std::int32_t RoundHalfEven(double v) {
  const double down = std::floor(v);
  const double fraction = v - down;
  double result = down;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(down, 2.0) != 0.0)) result = down + 1.0;
  return static_cast<std::int32_t>(result);
}

}  // namespace

std::int32_t GradientAmount(std::int32_t span, std::int32_t height, std::int32_t row) {
  const float step = static_cast<float>(static_cast<double>(span) / height);
  // A float times a row number below 2^29 is exact in a double.
  return RoundHalfEven(-(static_cast<double>(step) * row));
}

void FillGradient(gdi::HDC dc, std::int32_t width, std::int32_t height, gdi::COLORREF base,
                  std::int32_t span, bool blueProportional, bool softBevel,
                  GradientDirection direction) {
  if (height <= 0) return;
  for (std::int32_t i = 1; i <= height; ++i) {
    const gdi::COLORREF color =
        ShiftColor(base, GradientAmount(span, height, i), blueProportional, softBevel);
    const std::int32_t y = direction == GradientDirection::TopToBottom ? i : height - i;
    DrawLine(dc, 0, y, width, y, color);
  }
}

}  // namespace vemo
