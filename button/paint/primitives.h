// The drawing primitives every look is built from: thin wrappers over the raster layer. Rectangles
// and lines draw in their colour directly; the ellipse creates its own pen and brush, selects the
// previous objects back and deletes its own before it returns. Either way the surface leaves each
// call with the pen and brush it came in with.
#pragma once

#include <cstdint>

#include "button/paint/button_paint.h"
#include "platform/gdi/gdi.h"

namespace vemo {

// The w x h rectangle at (x, y): filled, or its one-pixel inside border when `frameOnly`.
void DrawRect(gdi::HDC dc, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
              gdi::COLORREF color, bool frameOnly);
// The ellipse inscribed in the w x h rectangle, filled in `brushColor`, 2-pixel outline.
void DrawEllipse(gdi::HDC dc, std::int32_t x, std::int32_t y, std::int32_t width,
                 std::int32_t height, gdi::COLORREF penColor, gdi::COLORREF brushColor);
// From (x1, y1) up to, not including, (x2, y2).
void DrawLine(gdi::HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
              gdi::COLORREF color);
// A two-ring bevel along the edges of a width x height surface; `inset` 0 puts the outer ring on
// the outermost pixels, -1 one pixel inside. The top-left corner of each ring takes the
// top-left colour, the other three corners the bottom-right colour.
void DrawFrame(gdi::HDC dc, std::int32_t width, std::int32_t height, gdi::COLORREF outerTopLeft,
               gdi::COLORREF outerBottomRight, gdi::COLORREF innerTopLeft,
               gdi::COLORREF innerBottomRight, std::int16_t inset, bool outerOnly);
void PutPixel(gdi::HDC dc, std::int32_t x, std::int32_t y, gdi::COLORREF color);
// The dotted focus rectangle on rcFocus, only while ShowFocusRect and the focus are both on;
// otherwise nothing changes, not even the text colour.
void DrawFocus(gdi::HDC dc, const ButtonPaint& p);

}  // namespace vemo
