// Shaping and bidi reordering of one line of text (HarfBuzz and FriBidi).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/gdi/text/font_face.h"

namespace gdi::text {

struct ShapedGlyph {
  const SizedFace* face = nullptr;
  std::uint32_t index = 0;    // glyph index in `face`
  std::int32_t pen = 0;       // pen position from the line's left edge, 26.6
  std::int32_t dx = 0;        // where the glyph sits relative to the pen, 26.6
  std::int32_t dy = 0;        // positive is up
  std::int32_t advance = 0;   // 26.6
  std::uint32_t cluster = 0;  // byte offset of the glyph's first character
};

// Glyphs in visual order, left to right.
struct ShapedLine {
  std::vector<ShapedGlyph> glyphs;
  std::int32_t width = 0;  // whole pixels
};

// Shapes valid UTF-8 `text` (no line breaks) in `font`, the paragraph laid out right to left when
// `rtl`. Characters the font's face lacks come from its fallback face. An empty font or text gives
// an empty line.
ShapedLine ShapeLine(const Font& font, std::string_view text, bool rtl);

}  // namespace gdi::text
