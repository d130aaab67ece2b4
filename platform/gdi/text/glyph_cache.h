// Rendered glyph coverage, cached per face and glyph.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/text/font_face.h"

namespace gdi::text {

struct GlyphBitmap {
  std::int32_t left = 0;  // from the pen position to the first column
  std::int32_t top = 0;   // from the baseline up to the first row
  std::int32_t width = 0, height = 0;
  std::vector<std::uint8_t> alpha;  // width x height, 0..255
};

// Anti-aliased grayscale coverage of a glyph, with the face's synthetic bold or slant applied.
// A glyph that fails to load or render is empty.
const GlyphBitmap& GetGlyph(const SizedFace& face, std::uint32_t index);

void ClearGlyphCache();

}  // namespace gdi::text
