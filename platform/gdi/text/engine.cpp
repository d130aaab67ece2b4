#include "platform/gdi/text/engine.h"

#include <algorithm>
#include <cstdint>

#include "platform/gdi/text/font_match.h"
#include "platform/gdi/text/glyph_cache.h"
#include "platform/gdi/text/layout.h"
#include "platform/gdi/text/raster.h"

namespace gdi::text {
namespace {

// Counts the flushes, so a font object can tell that the face it resolved earlier is gone.
std::uint64_t cacheGeneration = 1;

std::int32_t Clamp32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

int DrawTextIn(const Font& font, std::string_view utf8, RECT* rect, UINT format,
               const TextTarget* target) {
  const std::int32_t boxWidth =
      Clamp32(static_cast<std::int64_t>(rect->right) - static_cast<std::int64_t>(rect->left));
  TextLayout& layout = GetLayout(font, utf8, format, boxWidth);

  if (format & DT_CALCRECT) {
    rect->right = Clamp32(static_cast<std::int64_t>(rect->left) + layout.width);
    rect->bottom = Clamp32(static_cast<std::int64_t>(rect->top) + layout.height);
    return layout.height;
  }

  // Vertical placement works on single lines only.
  std::int64_t top = rect->top;
  if (format & DT_SINGLELINE) {
    const std::int64_t boxHeight = static_cast<std::int64_t>(rect->bottom) - rect->top;
    if (format & DT_VCENTER) {
      top += (boxHeight - layout.height) / 2;
    } else if (format & DT_BOTTOM) {
      top += boxHeight - layout.height;
    }
  }
  const int result = Clamp32(top - rect->top + layout.height);
  if (target == nullptr || layout.lines.empty()) return result;

  // The layout's origin and the box, in device pixels of the target.
  const std::int64_t n = target->surface.scale;
  const std::int64_t ox = (static_cast<std::int64_t>(target->origin.x) + rect->left) * n;
  const std::int64_t oy = (static_cast<std::int64_t>(target->origin.y) + top) * n;
  const std::int64_t dx = target->origin.x, dy = target->origin.y;
  const RECT bound{Clamp32((rect->left + dx) * n), Clamp32((rect->top + dy) * n),
                   Clamp32((rect->right + dx) * n), Clamp32((rect->bottom + dy) * n)};
  const bool clipToRect = (format & DT_NOCLIP) == 0;
  // What can be seen, in layout coordinates.
  RECT window{Clamp32(-ox), Clamp32(-oy), Clamp32(target->surface.width - ox),
              Clamp32(target->surface.height - oy)};
  if (clipToRect) {
    window.left = std::max(window.left, Clamp32(bound.left - ox));
    window.top = std::max(window.top, Clamp32(bound.top - oy));
    window.right = std::min(window.right, Clamp32(bound.right - ox));
    window.bottom = std::min(window.bottom, Clamp32(bound.bottom - oy));
  }
  CoverageMask scratch;
  const CoverageMask& mask = LayoutMask(layout, static_cast<int>(n), window, &scratch);
  BlendMask(mask, target->surface, ox, oy, target->color, target->clip,
            clipToRect ? &bound : nullptr);
  return result;
}

SIZE TextExtent(const Font& font, std::string_view utf8) {
  const TextLayout& layout = GetLayout(font, utf8, DT_SINGLELINE | DT_NOPREFIX, 0);
  return SIZE{layout.width, font.metrics.height};
}

TEXTMETRIC TextMetricsOf(const Font& font) {
  const FontMetrics& m = font.metrics;
  TEXTMETRIC tm;
  tm.tmHeight = m.height;
  tm.tmAscent = m.ascent;
  tm.tmDescent = m.descent;
  tm.tmInternalLeading = m.internalLeading;
  tm.tmExternalLeading = m.externalLeading;
  tm.tmAveCharWidth = m.aveCharWidth;
  tm.tmMaxCharWidth = m.maxCharWidth;
  return tm;
}

void FlushTextCaches() {
  // Layouts and glyphs point at faces: they go first.
  ClearLayoutCache();
  ClearGlyphCache();
  ClearFontCaches();
  ClearMatchCache();
  ++cacheGeneration;
}

std::uint64_t TextCacheGeneration() {
  return cacheGeneration;
}

}  // namespace gdi::text
