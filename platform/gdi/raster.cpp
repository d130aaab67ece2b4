#include "platform/gdi/detail/raster.h"

#include <algorithm>
#include <cassert>

#include "platform/gdi/pixel_fill.h"

namespace gdi::detail {

bool Intersect(const Box& box, const RECT& clip, RECT* out) {
  std::int64_t l = std::max<std::int64_t>(box.left, clip.left);
  std::int64_t t = std::max<std::int64_t>(box.top, clip.top);
  std::int64_t r = std::min<std::int64_t>(box.right, clip.right);
  std::int64_t b = std::min<std::int64_t>(box.bottom, clip.bottom);
  if (r <= l || b <= t) return false;
  *out = {static_cast<std::int32_t>(l), static_cast<std::int32_t>(t), static_cast<std::int32_t>(r),
          static_cast<std::int32_t>(b)};
  return true;
}

void FillClipped(const PixelSurface& s, const RECT& r, std::uint32_t pixel) {
  assert(r.left >= 0 && r.top >= 0 && r.right <= LogicalWidth(s) && r.bottom <= LogicalHeight(s));
  // The blocks of a logical rectangle make one device rectangle.
  const std::int32_t n = s.scale;
  FillPixelBlock(PixelAt(s, r.left * n, r.top * n),
                 static_cast<std::size_t>(r.right - r.left) * static_cast<std::size_t>(n),
                 (r.bottom - r.top) * n, s.stride, pixel);
}

void XorDotsClipped(const PixelSurface& s, const RECT& r, std::uint32_t mask) {
  assert(r.left >= 0 && r.top >= 0 && r.right <= LogicalWidth(s) && r.bottom <= LogicalHeight(s));
  const std::int32_t n = s.scale;
  if (n == 1) {
    for (std::int32_t y = r.top; y < r.bottom; ++y) {
      std::uint32_t* row = PixelAt(s, 0, y);
      for (std::int32_t x = r.left + ((r.left + y) & 1); x < r.right; x += 2) row[x] ^= mask;
    }
    return;
  }
  for (std::int32_t y = r.top; y < r.bottom; ++y) {
    for (std::int32_t deviceY = y * n; deviceY < (y + 1) * n; ++deviceY) {
      std::uint32_t* row = PixelAt(s, 0, deviceY);
      for (std::int32_t x = r.left + ((r.left + y) & 1); x < r.right; x += 2) {
        for (std::int32_t k = x * n; k < (x + 1) * n; ++k) row[k] ^= mask;
      }
    }
  }
}

void FillBox(const DeviceContext& dc, const Box& box, std::uint32_t pixel) {
  if (box.Empty()) return;
  // Without a clip region a box inside the surface, as nearly every stroke of a look is, needs
  // no intersection.
  const PixelSurface& s = dc.surface;
  if (!dc.hasClip && box.left >= 0 && box.top >= 0 && box.right * s.scale <= s.width &&
      box.bottom * s.scale <= s.height) {
    FillClipped(s,
                {static_cast<std::int32_t>(box.left), static_cast<std::int32_t>(box.top),
                 static_cast<std::int32_t>(box.right), static_cast<std::int32_t>(box.bottom)},
                pixel);
    return;
  }
  RECT part;
  for (const RECT& clip : dc.effectiveClip) {
    if (Intersect(box, clip, &part)) FillClipped(dc.surface, part, pixel);
  }
}

bool Visible(const DeviceContext& dc, std::int64_t x, std::int64_t y) {
  if (!dc.hasClip) {
    const PixelSurface& s = dc.surface;
    return x >= 0 && y >= 0 && (x + 1) * s.scale <= s.width && (y + 1) * s.scale <= s.height;
  }
  for (const RECT& clip : dc.effectiveClip) {
    if (y < clip.top) return false;  // bands are sorted top to bottom
    if (x >= clip.left && x < clip.right && y < clip.bottom) return true;
  }
  return false;
}

int Ring(const Box& b, Box out[4]) {
  if (b.Empty()) return 0;
  int n = 0;
  out[n++] = {b.left, b.top, b.right, b.top + 1};
  if (b.bottom - b.top > 1) out[n++] = {b.left, b.bottom - 1, b.right, b.bottom};
  if (b.bottom - b.top > 2) {
    out[n++] = {b.left, b.top + 1, b.left + 1, b.bottom - 1};
    if (b.right - b.left > 1) out[n++] = {b.right - 1, b.top + 1, b.right, b.bottom - 1};
  }
  return n;
}

}  // namespace gdi::detail
