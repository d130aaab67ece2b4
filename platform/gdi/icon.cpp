// Icons: a colour image with an optional mask or alpha channel, drawn at its own size.
#include <memory>

#include "platform/gdi/detail/objects.h"
#include "platform/gdi/detail/raster.h"

namespace gdi {
namespace {

using detail::IconData;

std::uint32_t Blend(std::uint32_t src, std::uint32_t dst) {
  const std::uint32_t a = src >> 24;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
    out |= ((s * a + d * (255 - a) + 127) / 255) << shift;
  }
  return out;
}

}  // namespace

HICON CreateIconIndirect(const ICONINFO* info) {
  if (info == nullptr) return {};
  auto* color = detail::LookupObject<detail::BitmapData>(info->hbmColor);
  if (color == nullptr) return {};
  auto icon = std::make_unique<IconData>();
  icon->width = color->width;
  icon->height = color->height;
  icon->color.assign(color->pixels.begin(), color->pixels.end());
  if (info->hbmMask) {
    auto* mask = detail::LookupObject<detail::BitmapData>(info->hbmMask);
    if (mask == nullptr || mask->width != color->width || mask->height != color->height) return {};
    icon->mask.assign(mask->pixels.begin(), mask->pixels.end());
  }
  for (std::uint32_t p : icon->color) icon->hasAlpha |= (p >> 24) != 0;
  return HICON{detail::RegisterObject(ObjectKind::Icon, std::move(icon)).value};
}

BOOL GetIconSize(HICON icon, SIZE* size) {
  auto* i = detail::LookupObject<IconData>(icon);
  if (i == nullptr || size == nullptr) return 0;
  *size = {i->width, i->height};
  return 1;
}

// DI_NORMAL: alpha-blended when the colour image has alpha, else the mask decides (a non-zero
// mask pixel leaves the surface). DI_IMAGE copies the colour image; DI_MASK paints the mask in
// black where opaque. The requested size is ignored: icons are drawn at their own logical size.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int /*cx*/, int /*cy*/, UINT /*step*/,
                HBRUSH /*flicker*/, UINT flags) {
  detail::DeviceContext* d = detail::LookupDC(dc);
  auto* i = detail::LookupObject<IconData>(icon);
  if (d == nullptr || i == nullptr || (flags & DI_NORMAL) == 0) return 0;
  ++d->drawCount;
  const bool image = (flags & DI_IMAGE) != 0, masked = (flags & DI_MASK) != 0;
  const detail::Box box =
      detail::ToSurface(*d, x, y, std::int64_t{x} + i->width, std::int64_t{y} + i->height);
  const std::int32_t n = d->surface.scale;
  RECT part;
  for (const RECT& clip : d->effectiveClip) {
    if (!detail::Intersect(box, clip, &part)) continue;
    for (std::int32_t py = part.top * n; py < part.bottom * n; ++py) {
      const std::int64_t row = (py / n - box.top) * i->width;
      std::uint32_t* dst = detail::PixelAt(d->surface, part.left * n, py);
      for (std::int32_t px = part.left; px < part.right; ++px) {
        const std::int64_t k = row + (px - box.left);
        const bool clear = !i->mask.empty() && i->mask[k] != 0;
        const std::uint32_t c = i->color[k];
        // Each icon pixel covers its whole block: icons stay sharp at any scale.
        for (std::uint32_t* end = dst + n; dst < end; ++dst) {
          if (image && masked) {
            if (i->hasAlpha) {
              *dst = Blend(c, *dst);
            } else if (!clear) {
              *dst = detail::SurfaceColor(c);
            }
          } else if (image) {
            *dst = detail::SurfaceColor(c);
          } else if (!clear) {
            *dst = 0;
          }
        }
      }
    }
  }
  return 1;
}

}  // namespace gdi
