// MoveToEx and LineTo: one-pixel strokes with the end pixel left out.
#include <algorithm>
#include <cstdlib>

#include "platform/gdi/detail/objects.h"
#include "platform/gdi/detail/raster.h"

namespace gdi {
namespace {

using detail::Box;
using detail::DeviceContext;

// Step i (0 <= i < n) of a stroke moves i along the major axis and
// floor((2 i m + n) / (2 n)) along the minor one, m <= n being the minor extent: the nearest
// pixel, a tie going toward the end point. Each pixel is found from i alone, so only the steps
// that cross a clip rectangle are visited, however far away the ends are.
void StrokeClipped(const DeviceContext& d, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                   std::int64_t y1, std::uint32_t pixel) {
  const std::int64_t dx = x1 - x0, dy = y1 - y0;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
  const std::int64_t m = xMajor ? std::llabs(dy) : std::llabs(dx);
  const std::int64_t major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
  const std::int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const std::int64_t minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  for (const RECT& clip : d.effectiveClip) {
    const std::int64_t majorLo = xMajor ? clip.left : clip.top;
    const std::int64_t majorHi = xMajor ? clip.right : clip.bottom;
    const std::int64_t minorLo = xMajor ? clip.top : clip.left;
    const std::int64_t minorHi = xMajor ? clip.bottom : clip.right;
    // The steps whose major coordinate falls inside the clip rectangle.
    std::int64_t first = majorStep > 0 ? majorLo - major0 : major0 - majorHi + 1;
    std::int64_t last = majorStep > 0 ? majorHi - major0 : major0 - majorLo + 1;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, n);
    if (first >= last) continue;
    __extension__ using i128 = __int128;
    const std::int64_t twoN = 2 * n;
    const i128 num = static_cast<i128>(2) * first * m + n;
    std::int64_t q = static_cast<std::int64_t>(num / twoN);
    std::int64_t r = static_cast<std::int64_t>(num % twoN);
    for (std::int64_t i = first; i < last; ++i) {
      const std::int64_t major = major0 + majorStep * i;
      const std::int64_t minor = minor0 + minorStep * q;
      if (minor >= minorLo && minor < minorHi) {
        const auto px = static_cast<std::int32_t>(xMajor ? major : minor);
        const auto py = static_cast<std::int32_t>(xMajor ? minor : major);
        detail::PutPixelClipped(d.surface, px, py, pixel);
      }
      r += 2 * m;
      if (r >= twoN) {
        r -= twoN;
        ++q;
      }
    }
  }
}

// The stroke from the current position to (x, y) in `pixel`, or none for a null pen; the
// position moves and the call counts either way.
BOOL StrokeTo(DeviceContext* d, int x, int y, const std::uint32_t* pixel) {
  ++d->drawCount;
  const POINT from = d->currentPos;
  d->currentPos = {x, y};
  if (pixel == nullptr) return 1;
  const Box a = detail::ToSurface(*d, from.x, from.y, x, y);
  const std::int64_t x0 = a.left, y0 = a.top, x1 = a.right, y1 = a.bottom;
  if (y0 == y1) {
    // Horizontal and vertical strokes are spans, so they take the fill path.
    if (x1 > x0) detail::FillBox(*d, {x0, y0, x1, y0 + 1}, *pixel);
    if (x1 < x0) detail::FillBox(*d, {x1 + 1, y0, x0 + 1, y0 + 1}, *pixel);
  } else if (x0 == x1) {
    if (y1 > y0) detail::FillBox(*d, {x0, y0, x0 + 1, y1}, *pixel);
    if (y1 < y0) detail::FillBox(*d, {x0, y1 + 1, x0 + 1, y0 + 1}, *pixel);
  } else {
    StrokeClipped(*d, x0, y0, x1, y1, *pixel);
  }
  return 1;
}

}  // namespace

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  DeviceContext* d = detail::LookupDC(dc);
  if (d == nullptr) return 0;
  if (previous != nullptr) *previous = d->currentPos;
  d->currentPos = {x, y};
  return 1;
}

BOOL GetCurrentPositionEx(HDC dc, POINT* position) {
  const DeviceContext* d = detail::LookupDC(dc);
  if (d == nullptr || position == nullptr) return 0;
  *position = d->currentPos;
  return 1;
}

// Lines are one pixel wide whatever the pen's width.
BOOL LineTo(HDC dc, int x, int y) {
  DeviceContext* d = detail::LookupDC(dc);
  if (d == nullptr) return 0;
  const detail::PenData* pen = detail::LookupPen(d->pen);
  if (pen == nullptr || pen->style == PS_NULL) return StrokeTo(d, x, y, nullptr);
  const std::uint32_t pixel = detail::SurfaceColor(pen->color);
  return StrokeTo(d, x, y, &pixel);
}

BOOL LineToColor(HDC dc, int x, int y, COLORREF color) {
  DeviceContext* d = detail::LookupDC(dc);
  if (d == nullptr) return 0;
  const std::uint32_t pixel = detail::SurfaceColor(color);
  return StrokeTo(d, x, y, &pixel);
}

}  // namespace gdi
