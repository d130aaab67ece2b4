#include "button/paint/gradient.h"

#include "button/paint/color.h"
#include "button/paint/primitives.h"
#include "button/paint/rounding.h"

namespace vemo {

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
