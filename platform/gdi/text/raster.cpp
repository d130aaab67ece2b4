#include "platform/gdi/text/raster.h"

#include <algorithm>
#include <climits>

#include "platform/gdi/text/glyph_cache.h"

namespace gdi::text {
namespace {

struct Box {
  std::int32_t x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
  void Add(std::int32_t ax0, std::int32_t ay0, std::int32_t ax1, std::int32_t ay1) {
    x0 = std::min(x0, ax0), y0 = std::min(y0, ay0), x1 = std::max(x1, ax1), y1 = std::max(y1, ay1);
  }
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

// Calls f(glyph bitmap, left, top) for every glyph of the layout, in layout coordinates.
template <typename F>
void ForEachGlyph(const TextLayout& layout, F&& f) {
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const LayoutLine& line = layout.lines[i];
    const std::int32_t baseline = static_cast<std::int32_t>(i) * layout.lineHeight + layout.ascent;
    for (const ShapedGlyph& g : line.shaped.glyphs) {
      const GlyphBitmap& bm = GetGlyph(*g.face, g.index);
      if (bm.alpha.empty()) continue;
      const std::int32_t penX = line.x + ((g.pen + g.dx + 32) >> 6);
      const std::int32_t penY = baseline - ((g.dy + 32) >> 6);
      f(bm, penX + bm.left, penY - bm.top);
    }
  }
}

// Calls f(x0, x1, y0, y1) for every underline and strike-out bar.
template <typename F>
void ForEachBar(const TextLayout& layout, const FontMetrics& m, F&& f) {
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const LayoutLine& line = layout.lines[i];
    const std::int32_t baseline = static_cast<std::int32_t>(i) * layout.lineHeight + layout.ascent;
    for (const Span& s : line.underlines) {
      const std::int32_t y = baseline + m.underlineOffset;
      f(line.x + s.x0, line.x + s.x1, y, y + m.underlineThickness);
    }
    for (const Span& s : line.strikes) {
      const std::int32_t y = baseline - m.strikeOffset;
      f(line.x + s.x0, line.x + s.x1, y, y + m.underlineThickness);
    }
  }
}

}  // namespace

const CoverageMask& LayoutMask(TextLayout& layout) {
  if (layout.maskReady) return layout.mask;
  layout.maskReady = true;
  CoverageMask& mask = layout.mask;
  const FontMetrics& m = layout.metrics;
  Box box;
  ForEachGlyph(layout, [&](const GlyphBitmap& bm, std::int32_t x, std::int32_t y) {
    box.Add(x, y, x + bm.width, y + bm.height);
  });
  ForEachBar(layout, m, [&](std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1) {
    box.Add(x0, y0, x1, y1);
  });
  if (box.Empty()) return mask;
  mask.left = box.x0, mask.top = box.y0;
  mask.width = box.x1 - box.x0, mask.height = box.y1 - box.y0;
  mask.alpha.assign(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height),
                    0);
  AccountMaskBytes(mask.alpha.size());
  const auto at = [&](std::int32_t x, std::int32_t y) -> std::uint8_t& {
    return mask
        .alpha[static_cast<std::size_t>(y - mask.top) * static_cast<std::size_t>(mask.width) +
               static_cast<std::size_t>(x - mask.left)];
  };
  // Joined letters overlap: the darker coverage wins, so joins do not show as dark seams.
  ForEachGlyph(layout, [&](const GlyphBitmap& bm, std::int32_t x, std::int32_t y) {
    for (std::int32_t row = 0; row < bm.height; ++row) {
      const std::uint8_t* src = &bm.alpha[static_cast<std::size_t>(row * bm.width)];
      std::uint8_t* dst = &at(x, y + row);
      for (std::int32_t col = 0; col < bm.width; ++col) dst[col] = std::max(dst[col], src[col]);
    }
  });
  ForEachBar(layout, m, [&](std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1) {
    for (std::int32_t y = y0; y < y1; ++y) std::fill(&at(x0, y), &at(x0, y) + (x1 - x0), 255);
  });
  return mask;
}

void BlendMask(const CoverageMask& mask, const PixelSurface& surface, std::int32_t x,
               std::int32_t y, COLORREF color, std::span<const RECT> clip, const RECT* bound) {
  if (mask.alpha.empty() || surface.pixels == nullptr) return;
  const std::int64_t mx0 = static_cast<std::int64_t>(x) + mask.left;
  const std::int64_t my0 = static_cast<std::int64_t>(y) + mask.top;
  const std::uint32_t r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
  for (const RECT& c : clip) {
    std::int64_t x0 = std::max<std::int64_t>({c.left, 0, mx0});
    std::int64_t y0 = std::max<std::int64_t>({c.top, 0, my0});
    std::int64_t x1 = std::min<std::int64_t>({c.right, surface.width, mx0 + mask.width});
    std::int64_t y1 = std::min<std::int64_t>({c.bottom, surface.height, my0 + mask.height});
    if (bound) {
      x0 = std::max<std::int64_t>(x0, bound->left), y0 = std::max<std::int64_t>(y0, bound->top);
      x1 = std::min<std::int64_t>(x1, bound->right), y1 = std::min<std::int64_t>(y1, bound->bottom);
    }
    for (std::int64_t py = y0; py < y1; ++py) {
      const std::uint8_t* src =
          mask.alpha.data() + static_cast<std::size_t>((py - my0) * mask.width);
      std::uint32_t* dst = surface.pixels + py * surface.stride;
      for (std::int64_t px = x0; px < x1; ++px) {
        const std::uint32_t a = src[px - mx0];
        if (a == 0) continue;
        const std::uint32_t d = dst[px];
        if (a == 255) {
          dst[px] = (d & 0xFF000000u) | (color & 0x00FFFFFFu);
          continue;
        }
        const auto mix = [a](std::uint32_t fg, std::uint32_t bg) {
          std::uint32_t v = fg * a + bg * (255 - a) + 128;
          return (v + (v >> 8)) >> 8;
        };
        dst[px] = (d & 0xFF000000u) | mix(r, d & 0xFF) | mix(g, (d >> 8) & 0xFF) << 8 |
                  mix(b, (d >> 16) & 0xFF) << 16;
      }
    }
  }
}

}  // namespace gdi::text
