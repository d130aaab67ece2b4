#include "platform/gdi/text/raster.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/gdi/text/glyph_cache.h"

namespace gdi::text {
namespace {

struct Box {
  std::int32_t x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
  void Add(std::int32_t ax0, std::int32_t ay0, std::int32_t ax1, std::int32_t ay1) {
    x0 = std::min(x0, ax0), y0 = std::min(y0, ay0), x1 = std::max(x1, ax1), y1 = std::max(y1, ay1);
  }
  void Intersect(const Box& b) {
    x0 = std::max(x0, b.x0), y0 = std::max(y0, b.y0), x1 = std::min(x1, b.x1),
    y1 = std::min(y1, b.y1);
  }
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

// A layout coordinate at device scale. Glyphs so far off that no surface reaches them are pinned
// at a distance that leaves room for their size in 32 bits.
std::int32_t Device(std::int64_t v) {
  constexpr std::int64_t kFar = (std::int64_t{1} << 31) - (std::int64_t{1} << 25);
  return static_cast<std::int32_t>(std::clamp(v, -kFar, kFar));
}

// Calls f(glyph bitmap, left, top) for the glyphs of the layout, in layout coordinates at device
// scale `n`: the logical layout, each glyph rasterised n times finer; with a window, only for
// glyphs that may reach into it (others are not even rendered).
template <typename F>
void ForEachGlyph(const TextLayout& layout, std::int64_t n, const Box* window, F&& f) {
  // Ink may stray from the pen by about an em; twice that is a safe margin.
  const std::int64_t lineHeight = layout.lineHeight * n;
  const std::int64_t margin = 2 * std::max<std::int64_t>(lineHeight, 1);
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const LayoutLine& line = layout.lines[i];
    const std::int64_t top = static_cast<std::int64_t>(i) * lineHeight;
    if (window && (top - margin >= window->y1 || top + lineHeight + margin <= window->y0)) {
      continue;
    }
    const std::int64_t baseline = top + layout.ascent * n;
    for (const ShapedGlyph& g : line.shaped.glyphs) {
      const std::int64_t penX = line.x * n + ((n * (std::int64_t{g.pen} + g.dx) + 32) >> 6);
      if (window && (penX - margin >= window->x1 || penX + margin <= window->x0)) continue;
      const SizedFace* face = ScaledFace(*g.face, static_cast<int>(n));
      if (face == nullptr) continue;
      const GlyphBitmap& bm = GetGlyph(*face, g.index);
      if (bm.alpha.empty()) continue;
      const std::int64_t penY = baseline - ((n * g.dy + 32) >> 6);
      f(bm, Device(penX + bm.left), Device(penY - bm.top));
    }
  }
}

// Calls f(x0, x1, y0, y1) for every underline and strike-out bar, at device scale `n`.
template <typename F>
void ForEachBar(const TextLayout& layout, std::int64_t n, F&& f) {
  const FontMetrics& m = layout.metrics;
  const auto bar = [&](const LayoutLine& line, const Span& s, std::int64_t y) {
    f(Device((line.x + std::int64_t{s.x0}) * n), Device((line.x + std::int64_t{s.x1}) * n),
      Device(y * n), Device((y + m.underlineThickness) * n));
  };
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const LayoutLine& line = layout.lines[i];
    const std::int64_t baseline = static_cast<std::int64_t>(i) * layout.lineHeight + layout.ascent;
    for (const Span& s : line.underlines) bar(line, s, baseline + m.underlineOffset);
    for (const Span& s : line.strikes) bar(line, s, baseline - m.strikeOffset);
  }
}

// The coverage of the layout's glyphs and bars at device scale `n`, inside `window` when one is
// given.
void BuildMask(const TextLayout& layout, std::int64_t n, const Box* window, CoverageMask* mask) {
  *mask = CoverageMask{};
  Box box;
  ForEachGlyph(layout, n, window, [&](const GlyphBitmap& bm, std::int32_t x, std::int32_t y) {
    box.Add(x, y, x + bm.width, y + bm.height);
  });
  ForEachBar(layout, n, [&](std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1) {
    box.Add(x0, y0, x1, y1);
  });
  if (window) box.Intersect(*window);
  if (box.Empty()) return;
  mask->left = box.x0, mask->top = box.y0;
  mask->width = box.x1 - box.x0, mask->height = box.y1 - box.y0;
  mask->alpha.assign(static_cast<std::size_t>(mask->width) * static_cast<std::size_t>(mask->height),
                     0);
  const auto row = [&](std::int32_t y) {
    return mask->alpha.data() +
           static_cast<std::size_t>(y - box.y0) * static_cast<std::size_t>(mask->width);
  };
  // Joined letters overlap: the darker coverage wins, so joins do not show as dark seams.
  ForEachGlyph(layout, n, window, [&](const GlyphBitmap& bm, std::int32_t x, std::int32_t y) {
    Box part{x, y, x + bm.width, y + bm.height};
    part.Intersect(box);
    if (part.Empty()) return;
    for (std::int32_t py = part.y0; py < part.y1; ++py) {
      const std::uint8_t* src = &bm.alpha[static_cast<std::size_t>((py - y) * bm.width)];
      std::uint8_t* dst = row(py);
      for (std::int32_t px = part.x0; px < part.x1; ++px) {
        dst[px - box.x0] = std::max(dst[px - box.x0], src[px - x]);
      }
    }
  });
  ForEachBar(layout, n, [&](std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1) {
    Box part{x0, y0, x1, y1};
    part.Intersect(box);
    // A bar beside the window, though level with it, must not fill backwards.
    if (part.Empty()) return;
    for (std::int32_t py = part.y0; py < part.y1; ++py) {
      std::fill(row(py) + (part.x0 - box.x0), row(py) + (part.x1 - box.x0), 255);
    }
  });
  mask->inked.resize(static_cast<std::size_t>(mask->height));
  for (std::int32_t y = 0; y < mask->height; ++y) {
    const std::uint8_t* first = row(box.y0 + y);
    const std::uint8_t* last = first + mask->width;
    const auto isInk = [](std::uint8_t a) { return a != 0; };
    const std::uint8_t* begin = std::find_if(first, last, isInk);
    const std::uint8_t* end =
        std::find_if(std::make_reverse_iterator(last), std::make_reverse_iterator(begin), isInk)
            .base();
    mask->inked[static_cast<std::size_t>(y)] = {static_cast<std::int32_t>(begin - first),
                                                static_cast<std::int32_t>(end - first)};
  }
}

}  // namespace

void BlendSpan(const std::uint8_t* src, std::uint32_t* dst, std::size_t n, COLORREF color) {
  std::size_t i = 0;
#if defined(__SSE2__)
  // Four pixels at a time, one 16-bit lane per channel.
  const __m128i zero = _mm_setzero_si128();
  const __m128i fg = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color & 0x00FFFFFFu)), zero);
  const __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
  const __m128i top = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const auto blend = [&](__m128i d, __m128i a) {
    __m128i v = _mm_add_epi16(
        _mm_add_epi16(_mm_mullo_epi16(fg, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a))), half);
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
  };
  for (; i + 4 <= n; i += 4) {
    std::uint32_t cover;
    std::memcpy(&cover, src + i, 4);
    if (cover == 0) continue;  // gaps between strokes are common
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i a16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(cover)), zero);
    const __m128i a32 = _mm_unpacklo_epi16(a16, a16);
    const __m128i lo = blend(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(a32, a32));
    const __m128i hi = blend(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(a32, a32));
    const __m128i out =
        _mm_or_si128(_mm_andnot_si128(top, _mm_packus_epi16(lo, hi)), _mm_and_si128(top, d));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
#endif
  const std::uint32_t fgRB = color & 0x00FF00FFu, fgG = color & 0x0000FF00u;
  for (; i < n; ++i) {
    // Red and blue blend side by side in one word.
    const std::uint32_t a = src[i], ia = 255 - a, d = dst[i];
    std::uint32_t rb = fgRB * a + (d & 0x00FF00FFu) * ia + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t g = fgG * a + (d & 0x0000FF00u) * ia + 0x00008000u;
    g = ((g + ((g >> 8) & 0x00FFFF00u)) >> 8) & 0x0000FF00u;
    dst[i] = (d & 0xFF000000u) | rb | g;
  }
}

const CoverageMask& LayoutMask(TextLayout& layout, int scale, const RECT& window,
                               CoverageMask* scratch) {
  // A mask of every pixel of a huge text (very large sizes, long texts) would cost far more
  // memory than the part that can be seen: such layouts get a mask of the window only.
  constexpr std::int64_t kMaxCachedPixels = 1 << 20;
  const std::int64_t span = 2 * static_cast<std::int64_t>(layout.lineHeight);
  const std::int64_t estimate = (static_cast<std::int64_t>(layout.width) + 2 * span) *
                                (static_cast<std::int64_t>(layout.height) + span) * scale * scale;
  if (estimate > kMaxCachedPixels) {
    const Box box{window.left, window.top, window.right, window.bottom};
    BuildMask(layout, scale, &box, scratch);
    return *scratch;
  }
  if (layout.maskScale != scale) {
    BuildMask(layout, scale, nullptr, &layout.mask);
    layout.maskScale = scale;
    AccountMaskBytes(layout.mask.alpha.size() +
                     layout.mask.inked.size() * sizeof(layout.mask.inked[0]));
  }
  return layout.mask;
}

void BlendMask(const CoverageMask& mask, const PixelSurface& surface, std::int64_t x,
               std::int64_t y, COLORREF color, std::span<const RECT> clip, const RECT* bound) {
  if (mask.alpha.empty() || surface.pixels == nullptr) return;
  const std::int64_t n = surface.scale;
  const std::int64_t mx0 = x + mask.left;
  const std::int64_t my0 = y + mask.top;
  for (const RECT& c : clip) {
    std::int64_t x0 = std::max<std::int64_t>({c.left * n, 0, mx0});
    std::int64_t y0 = std::max<std::int64_t>({c.top * n, 0, my0});
    std::int64_t x1 = std::min<std::int64_t>({c.right * n, surface.width, mx0 + mask.width});
    std::int64_t y1 = std::min<std::int64_t>({c.bottom * n, surface.height, my0 + mask.height});
    if (bound) {
      x0 = std::max<std::int64_t>(x0, bound->left), y0 = std::max<std::int64_t>(y0, bound->top);
      x1 = std::min<std::int64_t>(x1, bound->right), y1 = std::min<std::int64_t>(y1, bound->bottom);
    }
    if (x0 >= x1 || y0 >= y1) continue;
    for (std::int64_t py = y0; py < y1; ++py) {
      std::int64_t from = x0, to = x1;
      if (!mask.inked.empty()) {
        const auto [inkLeft, inkRight] = mask.inked[static_cast<std::size_t>(py - my0)];
        from = std::max(from, mx0 + inkLeft), to = std::min(to, mx0 + inkRight);
      }
      if (from >= to) continue;
      const std::uint8_t* src =
          mask.alpha.data() + static_cast<std::size_t>((py - my0) * mask.width + (from - mx0));
      BlendSpan(src, surface.pixels + py * surface.stride + from,
                static_cast<std::size_t>(to - from), color);
    }
  }
}

}  // namespace gdi::text
