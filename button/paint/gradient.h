// The vertical gradient of the glossy looks: one shifted colour per pixel row.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi.h"

namespace vemo {

enum class GradientDirection { TopToBottom, BottomToTop };

// The shift of row i (1-based) for a span spread over `height` rows: the integer nearest to
// -(s * i), halves to even, where s = span / height held in single precision.
std::int32_t GradientAmount(std::int32_t span, std::int32_t height, std::int32_t row);

// Rows 1..H (top to bottom; row H is off the surface) or H-1..0 (bottom to top), each row one
// line in ShiftColor(base, amount, blueProportional).
void FillGradient(gdi::HDC dc, std::int32_t width, std::int32_t height, gdi::COLORREF base,
                  std::int32_t span, bool blueProportional, bool softBevel,
                  GradientDirection direction);

}  // namespace vemo
