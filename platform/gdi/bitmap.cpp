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

HBITMAP NewBitmap(int width, int height, std::int32_t scale, const void* bits) {
  if (!detail::BitmapSizeOk(std::int64_t{width} * scale, std::int64_t{height} * scale)) return {};
  auto b = std::make_unique<BitmapData>();
  b->width = width;
  b->height = height;
  b->scale = scale;
  const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                     static_cast<std::size_t>(scale * scale);
  // Past the process's budget for pixels the bitmap is refused, as one too large for memory.
  if (!b->pixels.Assign(count)) return {};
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

// Where logical pixel (x, y) of the destination shows logical pixel (x + fx, y + fy) of the
// source. Callers must clip: `part` (destination, logical) and its source block lie on their
// surfaces, which have one scale.
void CopyClipped(const PixelSurface& from, std::int64_t fx, std::int64_t fy, const PixelSurface& to,
                 const RECT& part) {
  const std::int32_t n = to.scale;
  const auto count = static_cast<std::size_t>(part.right - part.left) * n;
  for (std::int32_t row = part.top * n; row < part.bottom * n; ++row) {
    const std::uint32_t* p = detail::PixelAt(from, static_cast<std::int32_t>((part.left + fx) * n),
                                             static_cast<std::int32_t>(row + fy * n));
    std::memcpy(detail::PixelAt(to, part.left * n, row), p, count * sizeof(std::uint32_t));
  }
}

// floor(a / b) for b > 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// For each device coordinate of a destination span, the source device pixels it samples between
// and the weight of the second one (0..256), clamped to the source span [lo, hi].
struct Taps {
  std::vector<std::int32_t> first, second, weight;
};
Taps SampleTaps(std::int64_t begin, std::int64_t end, std::int32_t toScale, std::int32_t fromScale,
                std::int64_t offset, std::int64_t lo, std::int64_t hi, bool smooth) {
  Taps taps;
  const auto count = static_cast<std::size_t>(end - begin);
  taps.first.resize(count);
  taps.second.resize(count);
  taps.weight.resize(count, 0);
  const std::int64_t twice = 2 * std::int64_t{toScale};
  for (std::int64_t i = begin; i < end; ++i) {
    // The centre of destination pixel i, in source device pixels, times 2 x toScale.
    const std::int64_t centre = (2 * i + 1) * fromScale + 2 * offset * toScale * fromScale;
    std::int64_t a = 0, w = 0;
    if (smooth) {
      // Measured from the centres of the source pixels, in 256ths.
      const std::int64_t q = FloorDiv((centre - toScale) * 256, twice);
      a = FloorDiv(q, 256);
      w = q - a * 256;
    } else {
      a = centre / twice;
    }
    const auto k = static_cast<std::size_t>(i - begin);
    taps.first[k] = static_cast<std::int32_t>(std::clamp(a, lo, hi));
    taps.second[k] = static_cast<std::int32_t>(std::clamp(a + 1, lo, hi));
    taps.weight[k] = static_cast<std::int32_t>(w);
  }
  return taps;
}

std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                  std::uint32_t wx, std::uint32_t wy) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t top = ((a >> shift) & 0xFF) * (256 - wx) + ((b >> shift) & 0xFF) * wx;
    const std::uint32_t bottom = ((c >> shift) & 0xFF) * (256 - wx) + ((d >> shift) & 0xFF) * wx;
    out |= ((top * (256 - wy) + bottom * wy + 32768) >> 16) << shift;
  }
  return out;
}

// CopyClipped between surfaces of different scales: each destination device pixel takes the
// source device pixel under its centre, or with `smooth` the bilinear mix of the four around it,
// never reading outside the source block `limit` (logical, source coordinates).
void ResampleClipped(const PixelSurface& from, std::int64_t fx, std::int64_t fy,
                     const PixelSurface& to, const RECT& part, const RECT& limit, bool smooth) {
  const std::int32_t n = to.scale, m = from.scale;
  const Taps columns =
      SampleTaps(std::int64_t{part.left} * n, std::int64_t{part.right} * n, n, m, fx,
                 std::int64_t{limit.left} * m, std::int64_t{limit.right} * m - 1, smooth);
  const Taps rows =
      SampleTaps(std::int64_t{part.top} * n, std::int64_t{part.bottom} * n, n, m, fy,
                 std::int64_t{limit.top} * m, std::int64_t{limit.bottom} * m - 1, smooth);
  for (std::size_t r = 0; r < rows.first.size(); ++r) {
    const std::uint32_t* upper = detail::PixelAt(from, 0, rows.first[r]);
    const std::uint32_t* lower = detail::PixelAt(from, 0, rows.second[r]);
    std::uint32_t* out = detail::PixelAt(to, part.left * n, part.top * n + static_cast<int>(r));
    const auto wy = static_cast<std::uint32_t>(rows.weight[r]);
    for (std::size_t c = 0; c < columns.first.size(); ++c) {
      const std::int32_t x0 = columns.first[c], x1 = columns.second[c];
      out[c] = smooth ? Mix(upper[x0], upper[x1], lower[x0], lower[x1],
                            static_cast<std::uint32_t>(columns.weight[c]), wy)
                      : upper[x0];
    }
  }
}

}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (planes != 1 || bitsPerPixel != 32) return {};
  return NewBitmap(width, height, 1, bits);
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  const DeviceContext* d = detail::LookupDC(dc);
  if (d == nullptr) return {};
  return NewBitmap(width, height, d->scale, nullptr);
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
  ++d->drawCount;
  if (w <= 0 || h <= 0) return 1;
  Box box = detail::ToSurface(*d, x, y, std::int64_t{x} + w, std::int64_t{y} + h);
  // Logical offset from a destination pixel to its source pixel.
  const std::int64_t ox = std::int64_t{sx} + s->viewportOrg.x - box.left;
  const std::int64_t oy = std::int64_t{sy} + s->viewportOrg.y - box.top;
  box.left = std::max(box.left, -ox);
  box.top = std::max(box.top, -oy);
  box.right = std::min<std::int64_t>(box.right, detail::LogicalWidth(s->surface) - ox);
  box.bottom = std::min<std::int64_t>(box.bottom, detail::LogicalHeight(s->surface) - oy);
  if (box.Empty() || d->effectiveClip.empty()) return 1;
  // Stay within the destination's clip, so a staging copy is never larger than the surface.
  RECT bounds;
  if (!detail::Intersect(box, detail::BoundingBox(d->effectiveClip), &bounds)) return 1;

  PixelSurface from = s->surface;
  std::int64_t fx = ox, fy = oy;
  const Box clipped{bounds.left, bounds.top, bounds.right, bounds.bottom};
  if (from.scale != d->surface.scale) {
    // Separate surfaces (one memory holds one scale): resampled straight from the source.
    const RECT limit{
        static_cast<std::int32_t>(box.left + ox), static_cast<std::int32_t>(box.top + oy),
        static_cast<std::int32_t>(box.right + ox), static_cast<std::int32_t>(box.bottom + oy)};
    const bool smooth = d->stretchMode == HALFTONE;
    RECT part;
    for (const RECT& c : d->effectiveClip) {
      if (detail::Intersect(clipped, c, &part)) {
        ResampleClipped(from, fx, fy, d->surface, part, limit, smooth);
      }
    }
    return 1;
  }
  // Copying within one surface goes through a staging copy, so overlapping blocks stay right.
  std::vector<std::uint32_t> staging;
  if (Overlap(from, d->surface)) {
    const std::int32_t n = from.scale;
    const std::int32_t bw = (bounds.right - bounds.left) * n, bh = (bounds.bottom - bounds.top) * n;
    staging.resize(static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh));
    for (std::int32_t row = 0; row < bh; ++row) {
      const std::uint32_t* p =
          detail::PixelAt(from, static_cast<std::int32_t>((bounds.left + ox) * n),
                          static_cast<std::int32_t>((bounds.top + oy) * n + row));
      std::memcpy(staging.data() + static_cast<std::size_t>(row) * bw, p,
                  bw * sizeof(std::uint32_t));
    }
    from = {staging.data(), bw, bh, bw, n};
    fx = -std::int64_t{bounds.left};
    fy = -std::int64_t{bounds.top};
  }
  RECT part;
  for (const RECT& c : d->effectiveClip) {
    if (detail::Intersect(clipped, c, &part)) CopyClipped(from, fx, fy, d->surface, part);
  }
  return 1;
}

}  // namespace gdi
