// The text engine's entry points, independent of handles and DCs: the raster layer's text calls
// are thin wrappers over these. Like the rest of the raster layer it runs on the user-interface
// thread only: its caches have no locks.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/text/font_face.h"

namespace gdi::text {

// Where drawn text lands: logical (0, 0) maps to surface point `origin`; only pixels inside
// `clip` (logical surface coordinates) change. Glyphs are rasterised at the surface's scale.
struct TextTarget {
  PixelSurface surface;
  POINT origin;
  std::span<const RECT> clip;
  COLORREF color = 0;
};

// DrawText on a resolved font. With DT_CALCRECT `target` may be null and nothing is drawn;
// otherwise `target` must be given. Returns the height of the text (with DT_VCENTER or DT_BOTTOM
// on a single line: from the top of `rect` to the bottom of the text).
int DrawTextIn(const Font& font, std::string_view utf8, RECT* rect, UINT format,
               const TextTarget* target);

// One line, no prefix processing.
SIZE TextExtent(const Font& font, std::string_view utf8);

TEXTMETRIC TextMetricsOf(const Font& font);

std::vector<CaretStop> CaretStopsOf(const Font& font, std::string_view utf8, bool rtl);

// Empties every text cache: font matches, faces, fonts, layouts, glyphs. Font pointers from before
// are invalid afterwards; TextCacheGeneration tells their holders to resolve again.
void FlushTextCaches();
std::uint64_t TextCacheGeneration();

}  // namespace gdi::text
