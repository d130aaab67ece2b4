#include "button/paint/primitives.h"

#include <algorithm>
#include <limits>

#include "platform/gdi/scoped.h"

namespace vemo {

namespace {

// x + w without signed overflow on absurd sizes; the surface clips the result anyway.
std::int32_t Extend(std::int32_t origin, std::int32_t size) {
  const std::int64_t end = static_cast<std::int64_t>(origin) + size;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      end, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void DrawRect(gdi::HDC dc, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
              gdi::COLORREF color, bool frameOnly) {
  const gdi::RECT rect{x, y, Extend(x, width), Extend(y, height)};
  if (frameOnly) {
    gdi::FrameRectColor(dc, &rect, color);
  } else {
    gdi::FillRectColor(dc, &rect, color);
  }
}

void DrawEllipse(gdi::HDC dc, std::int32_t x, std::int32_t y, std::int32_t width,
                 std::int32_t height, gdi::COLORREF penColor, gdi::COLORREF brushColor) {
  const gdi::ScopedBrush brush(dc, gdi::CreateSolidBrush(brushColor));
  const gdi::ScopedPen pen(dc, gdi::CreatePen(gdi::PS_SOLID, 2, penColor));
  gdi::Ellipse(dc, x, y, Extend(x, width), Extend(y, height));
}

void DrawLine(gdi::HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
              gdi::COLORREF color) {
  gdi::MoveToEx(dc, x1, y1, nullptr);
  gdi::LineToColor(dc, x2, y2, color);
}

void DrawFrame(gdi::HDC dc, std::int32_t width, std::int32_t height, gdi::COLORREF outerTopLeft,
               gdi::COLORREF outerBottomRight, gdi::COLORREF innerTopLeft,
               gdi::COLORREF innerBottomRight, std::int16_t inset, bool outerOnly) {
  const std::int32_t o = inset < 0 ? -inset : inset;
  const std::int32_t r = width - 1 + inset;
  const std::int32_t b = height - 1 + inset;
  // The current position carries over from stroke to stroke, colours change between them.
  gdi::MoveToEx(dc, o, b, nullptr);
  gdi::LineToColor(dc, o, o, outerTopLeft);  // outer ring, top and left
  gdi::LineToColor(dc, r, o, outerTopLeft);
  gdi::LineToColor(dc, r, b, outerBottomRight);  // outer ring, right and bottom
  gdi::LineToColor(dc, o - 1, b, outerBottomRight);
  gdi::MoveToEx(dc, o + 1, b - 1, nullptr);
  if (outerOnly) return;
  gdi::LineToColor(dc, o + 1, o + 1, innerTopLeft);  // inner ring, top and left
  gdi::LineToColor(dc, r - 1, o + 1, innerTopLeft);
  gdi::LineToColor(dc, r - 1, b - 1, innerBottomRight);  // inner ring, right and bottom
  gdi::LineToColor(dc, o, b - 1, innerBottomRight);
}

void PutPixel(gdi::HDC dc, std::int32_t x, std::int32_t y, gdi::COLORREF color) {
  gdi::SetPixelV(dc, x, y, color);
}

void DrawFocus(gdi::HDC dc, const ButtonPaint& p) {
  const ButtonState& s = p.s;
  if (!s.showFocusRect || !s.hasFocus) return;
  gdi::SetTextColor(dc, p.colors.clrText);
  gdi::DrawFocusRect(dc, &s.rcFocus);
}

}  // namespace vemo
