// Bitmaps and BitBlt.
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/gdi/detail/bitmap_limits.h"
#include "platform/gdi/detail/objects.h"
#include "platform/gdi/detail/raster.h"
#include "platform/gdi/detail/region_ops.h"

namespace gdi {
namespace {

using detail::BitmapData;
using detail::Box;
using detail::DeviceContext;

HBITMAP NewBitmap(int width, int height, const void* bits) {
  if (!detail::BitmapSizeOk(width, height)) return {};
  auto b = std::make_unique<BitmapData>();
  b->width = width;
  b->height = height;
  const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  b->pixels.resize(count);
  if (bits != nullptr) std::memcpy(b->pixels.data(), bits, count * sizeof(std::uint32_t));
  return HBITMAP{detail::RegisterObject(ObjectKind::Bitmap, std::move(b)).value};
}

// Whether two surfaces share any pixel memory.
bool Overlap(const PixelSurface& a, const PixelSurface& b) {
  auto end = [](const PixelSurface& s) {
    return s.pixels + static_cast<std::int64_t>(s.height - 1) * s.stride + s.width;
  };
  return a.pixels < end(b) && b.pixels < end(a);
}

}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (planes != 1 || bitsPerPixel != 32) return {};
  return NewBitmap(width, height, bits);
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  if (detail::LookupDC(dc) == nullptr) return {};
  return NewBitmap(width, height, nullptr);
}

BOOL GetBitmapDimensionEx(HBITMAP bitmap, SIZE* size) {
  BitmapData* b = detail::LookupObject<BitmapData>(bitmap);
  if (b == nullptr || size == nullptr) return 0;
  *size = {b->width, b->height};
  return 1;
}

PixelSurface GetBitmapSurface(HBITMAP bitmap) {
  BitmapData* b = detail::LookupObject<BitmapData>(bitmap);
  return b != nullptr ? b->Surface() : PixelSurface{};
}

// The source is read from its surface only (its clip does not apply); the destination is
// clipped to its surface and clip.
BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop) {
  DeviceContext* d = detail::LookupDC(dst);
  DeviceContext* s = detail::LookupDC(src);
  if (d == nullptr || s == nullptr || rop != SRCCOPY) return 0;
  if (w <= 0 || h <= 0) return 1;
  Box box = detail::ToSurface(*d, x, y, std::int64_t{x} + w, std::int64_t{y} + h);
  // Surface offset from a destination pixel to its source pixel.
  const std::int64_t ox = std::int64_t{sx} + s->viewportOrg.x - box.left;
  const std::int64_t oy = std::int64_t{sy} + s->viewportOrg.y - box.top;
  box.left = std::max(box.left, -ox);
  box.top = std::max(box.top, -oy);
  box.right = std::min(box.right, s->surface.width - ox);
  box.bottom = std::min(box.bottom, s->surface.height - oy);
  if (box.Empty() || d->effectiveClip.empty()) return 1;
  // Stay within the destination's clip, so a staging copy is never larger than the surface.
  RECT bounds;
  if (!detail::Intersect(box, detail::BoundingBox(d->effectiveClip), &bounds)) return 1;

  // Copying within one surface goes through a staging copy, so overlapping blocks stay right.
  PixelSurface from = s->surface;
  std::int64_t fx = ox, fy = oy;
  std::vector<std::uint32_t> staging;
  if (Overlap(from, d->surface)) {
    const std::int32_t bw = bounds.right - bounds.left, bh = bounds.bottom - bounds.top;
    staging.resize(static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh));
    for (std::int32_t row = 0; row < bh; ++row) {
      const std::uint32_t* p = detail::PixelAt(from, static_cast<std::int32_t>(bounds.left + ox),
                                               static_cast<std::int32_t>(bounds.top + row + oy));
      std::memcpy(staging.data() + static_cast<std::size_t>(row) * bw, p,
                  bw * sizeof(std::uint32_t));
    }
    from = {staging.data(), bw, bh, bw};
    fx = -std::int64_t{bounds.left};
    fy = -std::int64_t{bounds.top};
  }
  const Box clipped{bounds.left, bounds.top, bounds.right, bounds.bottom};
  RECT part;
  for (const RECT& c : d->effectiveClip) {
    if (!detail::Intersect(clipped, c, &part)) continue;
    const auto n = static_cast<std::size_t>(part.right - part.left);
    for (std::int32_t row = part.top; row < part.bottom; ++row) {
      const std::uint32_t* p = detail::PixelAt(from, static_cast<std::int32_t>(part.left + fx),
                                               static_cast<std::int32_t>(row + fy));
      std::memcpy(detail::PixelAt(d->surface, part.left, row), p, n * sizeof(std::uint32_t));
    }
  }
  return 1;
}

}  // namespace gdi
