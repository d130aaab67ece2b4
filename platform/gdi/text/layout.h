// Text layout: prefix marks, paragraphs, word wrapping, alignment, and a cache of the results.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/text/font_face.h"
#include "platform/gdi/text/shaper.h"

namespace gdi::text {

struct Span {
  std::int32_t x0 = 0, x1 = 0;  // half-open, pixels from the layout's left edge
};

struct LayoutLine {
  ShapedLine shaped;
  std::int32_t x = 0;  // the line's left edge from the layout's left edge (after alignment)
  std::vector<Span> underlines;  // prefix underline and the font's own underline
  std::vector<Span> strikes;
};

// Grayscale coverage of a whole laid-out text, so that repainting a caption is one blend. In
// device pixels of the scale it was made for.
struct CoverageMask {
  std::int32_t left = 0, top = 0;  // from the layout's origin (left edge, top of the first line)
  std::int32_t width = 0, height = 0;
  std::vector<std::uint8_t> alpha;
  // Per row, the columns from its first to past its last covered pixel (equal when none), so
  // that a blend skips the blank margins around and between the lines; empty: every column.
  std::vector<std::pair<std::int32_t, std::int32_t>> inked;
};

struct TextLayout {
  std::vector<LayoutLine> lines;  // line i has its top at i * lineHeight
  std::int32_t width = 0;         // widest line
  std::int32_t height = 0;        // lines x lineHeight
  std::int32_t lineHeight = 0;
  std::int32_t ascent = 0;
  FontMetrics metrics;  // of the font it was laid out in (bars and baselines)
  int maskScale = 0;    // the device scale `mask` was made for; 0 before the first draw
  CoverageMask mask;
};

// Flags that change a layout; others (vertical placement, clipping, measuring) do not.
inline constexpr UINT kLayoutFlags =
    DT_CENTER | DT_RIGHT | DT_WORDBREAK | DT_SINGLELINE | DT_NOPREFIX | DT_RTLREADING;

// The layout of `text` (UTF-8) in `font` with DrawText flags, wrapped and aligned in a box
// `width` pixels wide. Cached; the reference stays valid until the next call to GetLayout or a
// cache flush. An empty font gives lines of no size.
TextLayout& GetLayout(const Font& font, std::string_view text, UINT flags, std::int32_t width);

// Masks are kept with their layouts; their bytes count against the cache's budget.
void AccountMaskBytes(std::size_t bytes);

void ClearLayoutCache();

}  // namespace gdi::text
