// 24-bit bottom-up device-independent bitmaps: reading a bitmap and writing to a DC.
#include <algorithm>
#include <cstring>

#include "platform/gdi/detail/objects.h"
#include "platform/gdi/detail/raster.h"

namespace gdi {
namespace {

using detail::Box;

// Only 24-bit BI_RGB, bottom-up, is supported.
bool HeaderOk(const BITMAPINFOHEADER& h) {
  return h.biSize >= sizeof(BITMAPINFOHEADER) && h.biPlanes == 1 && h.biBitCount == 24 &&
         h.biCompression == BI_RGB && h.biWidth > 0 && h.biHeight > 0;
}

// One pixel's three bytes: blue, green, red.
void PutBgr(std::uint8_t* p, std::uint32_t c) {
  p[0] = static_cast<std::uint8_t>(c >> 16);
  p[1] = static_cast<std::uint8_t>(c >> 8);
  p[2] = static_cast<std::uint8_t>(c);
}
std::uint32_t GetBgr(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[2]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[0]) << 16;
}

}  // namespace

// The bitmap is read wherever it is selected; `dc` only has to be a live DC.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info,
              UINT usage) {
  auto* b = detail::LookupObject<detail::BitmapData>(bitmap);
  if (detail::LookupDC(dc) == nullptr || b == nullptr || info == nullptr ||
      usage != DIB_RGB_COLORS) {
    return 0;
  }
  BITMAPINFOHEADER& h = info->bmiHeader;
  if (bits == nullptr) {
    // No buffer: describe the bitmap in the one format offered.
    h = BITMAPINFOHEADER{};
    h.biWidth = b->width;
    h.biHeight = b->height;
    h.biSizeImage = static_cast<DWORD>(DibRowBytes24(b->width) * b->height);
    return b->height;
  }
  if (!HeaderOk(h)) return 0;
  const std::int64_t rowBytes = DibRowBytes24(h.biWidth);
  const std::int64_t first = start;
  const std::int64_t end = std::min<std::int64_t>(std::int64_t{start} + lines, h.biHeight);
  const std::int64_t columns = std::min<std::int64_t>(h.biWidth, b->width);
  auto* out = static_cast<std::uint8_t*>(bits);
  const PixelSurface surface = b->Surface();
  for (std::int64_t scan = first; scan < end; ++scan) {
    std::uint8_t* row = out + (scan - first) * rowBytes;
    std::memset(row, 0, static_cast<std::size_t>(rowBytes));
    const std::int64_t y = h.biHeight - 1 - scan;  // scan 0 is the bottom row
    if (y >= b->height) continue;
    for (std::int64_t x = 0; x < columns; ++x) {
      PutBgr(row + 3 * x, *detail::LogicalPixelAt(surface, static_cast<std::int32_t>(x),
                                                  static_cast<std::int32_t>(y)));
    }
  }
  return static_cast<int>(std::max<std::int64_t>(end - first, 0));
}

// (xSrc, ySrc) is the lower-left corner of the source block in the DIB; `bits` holds scan lines
// startScan .. startScan + lines - 1. Returns the scan lines given that lie in the DIB.
int SetDIBitsToDevice(HDC dc, int x, int y, DWORD w, DWORD h, int xSrc, int ySrc, UINT startScan,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
  detail::DeviceContext* d = detail::LookupDC(dc);
  if (d == nullptr || bits == nullptr || info == nullptr || usage != DIB_RGB_COLORS ||
      !HeaderOk(info->bmiHeader)) {
    return 0;
  }
  ++d->drawCount;
  const BITMAPINFOHEADER& hd = info->bmiHeader;
  const std::int64_t given = std::min<std::int64_t>(std::int64_t{startScan} + lines, hd.biHeight) -
                             std::min<std::int64_t>(startScan, hd.biHeight);
  if (w == 0 || h == 0) return static_cast<int>(given);
  const std::int64_t rowBytes = DibRowBytes24(hd.biWidth);
  // Destination rows and columns whose source pixel exists.
  const std::int64_t scanLo = std::max<std::int64_t>({ySrc, 0, startScan});
  const std::int64_t scanHi = std::min<std::int64_t>(
      {std::int64_t{ySrc} + h, hd.biHeight, std::int64_t{startScan} + lines});
  const std::int64_t colLo = std::max<std::int64_t>(0, -std::int64_t{xSrc});
  const std::int64_t colHi = std::min<std::int64_t>(w, std::int64_t{hd.biWidth} - xSrc);
  const Box full = detail::ToSurface(*d, x, y, std::int64_t{x} + w, std::int64_t{y} + h);
  const Box box{full.left + colLo, full.top + (std::int64_t{ySrc} + h - scanHi), full.left + colHi,
                full.top + (std::int64_t{ySrc} + h - scanLo)};
  if (box.Empty()) return static_cast<int>(given);
  const auto* in = static_cast<const std::uint8_t*>(bits);
  RECT part;
  for (const RECT& clip : d->effectiveClip) {
    if (!detail::Intersect(box, clip, &part)) continue;
    for (std::int32_t py = part.top; py < part.bottom; ++py) {
      const std::int64_t scan = std::int64_t{ySrc} + h - 1 - (py - full.top);
      const std::uint8_t* row = in + (scan - startScan) * rowBytes;
      if (d->surface.scale == 1) {
        std::uint32_t* dst = detail::PixelAt(d->surface, part.left, py);
        for (std::int32_t px = part.left; px < part.right; ++px) {
          *dst++ = GetBgr(row + 3 * (xSrc + (px - full.left)));
        }
        continue;
      }
      for (std::int32_t px = part.left; px < part.right; ++px) {
        const std::uint32_t value = GetBgr(row + 3 * (xSrc + (px - full.left)));
        if (detail::SurfaceColor(*detail::LogicalPixelAt(d->surface, px, py)) == value) continue;
        detail::PutPixelClipped(d->surface, px, py, value);
      }
    }
  }
  return static_cast<int>(given);
}

}  // namespace gdi
