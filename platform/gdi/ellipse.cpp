// Ellipse: the inscribed ellipse filled with the brush, its boundary stroked with the pen.
#include <algorithm>

#include "platform/gdi/detail/objects.h"
#include "platform/gdi/detail/raster.h"
#include "platform/gdi/detail/region_ops.h"

namespace gdi {
namespace {

using detail::Box;

// A half-open span of one row; empty when right <= left.
struct Span {
  std::int64_t left = 0, right = 0;
  bool Empty() const { return right <= left; }
};

Span RowSpan(std::int64_t w, std::int64_t h, std::int64_t row) {
  Span s;
  if (!detail::EllipseRowSpan(w, h, row, &s.left, &s.right)) return {};
  return s;
}

// Spans below share one centre, so one of two non-empty spans always contains the other.
Span Hull(Span a, Span b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.left, b.left), std::max(a.right, b.right)};
}
Span Meet(Span a, Span b) {
  return {std::max(a.left, b.left), std::min(a.right, b.right)};
}

void FillRow(const detail::DeviceContext& d, std::int64_t x0, std::int64_t y, Span s,
             std::uint32_t pixel) {
  if (!s.Empty()) detail::FillBox(d, {x0 + s.left, y, x0 + s.right, y + 1}, pixel);
}

// outer minus the centred inner span: its left and right pieces.
void FillRowMinus(const detail::DeviceContext& d, std::int64_t x0, std::int64_t y, Span outer,
                  Span inner, std::uint32_t pixel) {
  if (inner.Empty()) {
    FillRow(d, x0, y, outer, pixel);
    return;
  }
  FillRow(d, x0, y, {outer.left, std::min(outer.right, inner.left)}, pixel);
  FillRow(d, x0, y, {std::max(outer.left, inner.right), outer.right}, pixel);
}

}  // namespace

// A pen of width 1 outlines the inside pixels that have an outside 4-neighbour; a wider pen adds
// the outside pixels that have an inside 4-neighbour, so it straddles the boundary.
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  detail::DeviceContext* d = detail::LookupDC(dc);
  if (d == nullptr) return 0;
  ++d->drawCount;
  const detail::PenData* pen = detail::LookupPen(d->pen);
  const detail::BrushData* brush = detail::LookupBrush(d->brush);
  const Box box = detail::ToSurface(*d, left, top, right, bottom);
  const std::int64_t w = box.right - box.left, h = box.bottom - box.top;
  if (w <= 0 || h <= 0 || d->effectiveClip.empty()) return 1;
  const int penWidth = pen == nullptr || pen->style == PS_NULL ? 0 : std::min(pen->width, 2);
  const bool fill = brush != nullptr && !brush->null;
  const std::uint32_t penPixel = pen != nullptr ? detail::SurfaceColor(pen->color) : 0;
  const std::uint32_t brushPixel = brush != nullptr ? detail::SurfaceColor(brush->color) : 0;

  // Only the rows that can reach the clip are visited.
  const std::int64_t clipTop = d->effectiveClip.front().top;
  const std::int64_t clipBottom = d->effectiveClip.back().bottom;
  const std::int64_t yFirst = std::max(box.top - 1, clipTop);
  const std::int64_t yEnd = std::min(box.bottom + 1, clipBottom);
  for (std::int64_t y = yFirst; y < yEnd; ++y) {
    const std::int64_t row = y - box.top;
    const Span above = RowSpan(w, h, row - 1), here = RowSpan(w, h, row),
               below = RowSpan(w, h, row + 1);
    if (penWidth == 0) {
      if (fill) FillRow(*d, box.left, y, here, brushPixel);
      continue;
    }
    // Inside pixels with no outside 4-neighbour.
    Span interior =
        here.Empty() ? Span{} : Meet(Meet(above, below), {here.left + 1, here.right - 1});
    if (fill) FillRow(*d, box.left, y, interior, brushPixel);
    if (!here.Empty()) FillRowMinus(*d, box.left, y, here, interior, penPixel);
    if (penWidth >= 2) {
      Span reach = Hull(above, below);
      if (!here.Empty()) reach = Hull(reach, {here.left - 1, here.right + 1});
      FillRowMinus(*d, box.left, y, reach, here, penPixel);
    }
  }
  return 1;
}

}  // namespace gdi
