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

gdi::ScopedPen SolidPen(gdi::HDC dc, gdi::COLORREF color, int width = 1) {
  return gdi::ScopedPen(dc, gdi::CreatePen(gdi::PS_SOLID, width, color));
}

}  // namespace

void DrawRect(gdi::HDC dc, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
              gdi::COLORREF color, bool frameOnly) {
  const gdi::ScopedObject brush(gdi::CreateSolidBrush(color));
  if (!brush) return;
  const gdi::RECT rect{x, y, Extend(x, width), Extend(y, height)};
  if (frameOnly) {
    gdi::FrameRect(dc, &rect, brush.get());
  } else {
    gdi::FillRect(dc, &rect, brush.get());
  }
}

void DrawEllipse(gdi::HDC dc, std::int32_t x, std::int32_t y, std::int32_t width,
                 std::int32_t height, gdi::COLORREF penColor, gdi::COLORREF brushColor) {
  const gdi::ScopedBrush brush(dc, gdi::CreateSolidBrush(brushColor));
  const gdi::ScopedPen pen = SolidPen(dc, penColor, 2);
  gdi::Ellipse(dc, x, y, Extend(x, width), Extend(y, height));
}

void DrawLine(gdi::HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
              gdi::COLORREF color) {
  const gdi::ScopedPen pen = SolidPen(dc, color);
  gdi::MoveToEx(dc, x1, y1, nullptr);
  gdi::LineTo(dc, x2, y2);
}

void DrawFrame(gdi::HDC dc, std::int32_t width, std::int32_t height, gdi::COLORREF outerTopLeft,
               gdi::COLORREF outerBottomRight, gdi::COLORREF innerTopLeft,
               gdi::COLORREF innerBottomRight, std::int16_t inset, bool outerOnly) {
  const std::int32_t o = inset < 0 ? -inset : inset;
  const std::int32_t r = width - 1 + inset;
  const std::int32_t b = height - 1 + inset;
  // The current position carries over from stroke to stroke, pens change between them.
  {
    const gdi::ScopedPen pen = SolidPen(dc, outerTopLeft);  // outer ring, top and left
    gdi::MoveToEx(dc, o, b, nullptr);
    gdi::LineTo(dc, o, o);
    gdi::LineTo(dc, r, o);
  }
  {
    const gdi::ScopedPen pen = SolidPen(dc, outerBottomRight);  // outer ring, right and bottom
    gdi::LineTo(dc, r, b);
    gdi::LineTo(dc, o - 1, b);
  }
  gdi::MoveToEx(dc, o + 1, b - 1, nullptr);
  if (outerOnly) return;
  {
    const gdi::ScopedPen pen = SolidPen(dc, innerTopLeft);  // inner ring, top and left
    gdi::LineTo(dc, o + 1, o + 1);
    gdi::LineTo(dc, r - 1, o + 1);
  }
  const gdi::ScopedPen pen = SolidPen(dc, innerBottomRight);  // inner ring, right and bottom
  gdi::LineTo(dc, r - 1, b - 1);
  gdi::LineTo(dc, o, b - 1);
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
