// Pens, brushes, rectangles, single pixels and the focus rectangle.
#include "platform/gdi/detail/objects.h"
#include "platform/gdi/detail/raster.h"

namespace gdi {

using detail::Box;
using detail::DeviceContext;
using detail::LookupDC;

HPEN CreatePen(int style, int width, COLORREF color) {
  if ((style != PS_SOLID && style != PS_NULL) || width < 0) return {};
  return HPEN{detail::RegisterPen({style, width == 0 ? 1 : width, color}).value};
}

HBRUSH CreateSolidBrush(COLORREF color) {
  return HBRUSH{detail::RegisterBrush({color, false}).value};
}

namespace {

int FillRectIn(DeviceContext* d, const RECT* rect, std::uint32_t pixel) {
  ++d->drawCount;
  detail::FillBox(*d, detail::ToSurface(*d, rect->left, rect->top, rect->right, rect->bottom),
                  pixel);
  return 1;
}

int FrameRectIn(DeviceContext* d, const RECT* rect, std::uint32_t pixel) {
  ++d->drawCount;
  Box ring[4];
  int n =
      detail::Ring(detail::ToSurface(*d, rect->left, rect->top, rect->right, rect->bottom), ring);
  for (int i = 0; i < n; ++i) detail::FillBox(*d, ring[i], pixel);
  return 1;
}

// FillRect and FrameRect: the brush's colour, or nothing for a null brush (the call still counts).
int WithBrush(HDC dc, const RECT* rect, HBRUSH brush,
              int (*draw)(DeviceContext*, const RECT*, std::uint32_t)) {
  DeviceContext* d = LookupDC(dc);
  const detail::BrushData* b = detail::LookupBrush(brush);
  if (d == nullptr || rect == nullptr || b == nullptr) return 0;
  if (b->null) {
    ++d->drawCount;
    return 1;
  }
  return draw(d, rect, detail::SurfaceColor(b->color));
}

}  // namespace

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  return WithBrush(dc, rect, brush, FillRectIn);
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  return WithBrush(dc, rect, brush, FrameRectIn);
}

int FillRectColor(HDC dc, const RECT* rect, COLORREF color) {
  DeviceContext* d = LookupDC(dc);
  if (d == nullptr || rect == nullptr) return 0;
  return FillRectIn(d, rect, detail::SurfaceColor(color));
}

int FrameRectColor(HDC dc, const RECT* rect, COLORREF color) {
  DeviceContext* d = LookupDC(dc);
  if (d == nullptr || rect == nullptr) return 0;
  return FrameRectIn(d, rect, detail::SurfaceColor(color));
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF color) {
  DeviceContext* d = LookupDC(dc);
  if (d == nullptr) return 0;
  ++d->drawCount;
  Box p = detail::ToSurface(*d, x, y, x, y);
  if (detail::Visible(*d, p.left, p.top)) {
    detail::PutPixelClipped(d->surface, static_cast<std::int32_t>(p.left),
                            static_cast<std::int32_t>(p.top), detail::SurfaceColor(color));
  }
  return 1;
}

COLORREF GetPixel(HDC dc, int x, int y) {
  DeviceContext* d = LookupDC(dc);
  if (d == nullptr) return CLR_INVALID;
  Box p = detail::ToSurface(*d, x, y, x, y);
  if (!detail::Visible(*d, p.left, p.top)) return CLR_INVALID;
  return detail::SurfaceColor(*detail::LogicalPixelAt(d->surface, static_cast<std::int32_t>(p.left),
                                                      static_cast<std::int32_t>(p.top)));
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
  DeviceContext* d = LookupDC(dc);
  if (d == nullptr || rect == nullptr) return 0;
  ++d->drawCount;
  const std::uint32_t mask = detail::SurfaceColor(d->textColor ^ d->bkColor);
  Box ring[4];
  int n =
      detail::Ring(detail::ToSurface(*d, rect->left, rect->top, rect->right, rect->bottom), ring);
  RECT part;
  for (int i = 0; i < n; ++i) {
    for (const RECT& clip : d->effectiveClip) {
      if (detail::Intersect(ring[i], clip, &part)) detail::XorDotsClipped(d->surface, part, mask);
    }
  }
  return 1;
}

}  // namespace gdi
