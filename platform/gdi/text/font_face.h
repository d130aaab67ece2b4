// Font faces at one pixel size, with the style synthesis a face may need, and the logical font
// built from a font description (what CreateFontIndirect records).
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string>

struct hb_font_t;

namespace gdi::text {

// Font sizes are capped for rendering; the description keeps what was asked.
inline constexpr int kMaxPixelSize = 1000;
// lfHeight 0 asks for the default size: 8 points at 96 dpi.
inline constexpr int kDefaultPixelSize = 11;
// Glyphs are hinted, their advances whole pixels, and drawn from outlines only; shaping loads
// them the same way, so that it measures what is drawn.
inline constexpr FT_Int32 kGlyphLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP;

struct FontDesc {
  std::string family;
  std::int32_t height = 0;  // < 0 character height, > 0 cell height, 0 default
  std::int32_t weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::uint8_t charSet = 1;
  friend bool operator==(const FontDesc&, const FontDesc&) = default;
};

struct FontMetrics {
  int ascent = 0, descent = 0, height = 0, internalLeading = 0, externalLeading = 0;
  int aveCharWidth = 0, maxCharWidth = 0;
  int underlineOffset = 0;  // rows below the baseline of the underline's first row
  int underlineThickness = 0;
  int strikeOffset = 0;  // rows above the baseline of the strike-out's first row
};

// One FreeType face set to one pixel size. Owned by the face cache.
struct SizedFace {
  FT_Face face = nullptr;
  std::string path;  // the font file and the face's index in it
  int index = 0;
  std::uint32_t id = 0;  // unique while the caches live; glyph cache key
  int pixelSize = 0;     // em size in pixels
  int boldStroke = 0;    // pixels of synthetic emboldening (0: none)
  int boldExtra = 0;     // pixels it adds to each advance
  bool oblique = false;  // synthetic slant
  FontMetrics metrics;
  mutable hb_font_t* shapingFont = nullptr;  // see ShapingFont; owned with `face`
};

// A logical font: the face that draws it, the face that covers what the first one lacks, and the
// decorations. `primary` is null when the rendered size is 0 or less: such a font draws nothing
// and measures as empty.
struct Font {
  const SizedFace* primary = nullptr;
  bool underline = false;
  bool strikeOut = false;
  std::uint32_t id = 0;  // layout cache key
  FontMetrics metrics;
  bool wantBold = false, wantItalic = false;  // for the fallback face
  // Opened only when a text needs it: most captions never do.
  mutable bool fallbackResolved = false;
  mutable const SizedFace* fallback = nullptr;
};

// The face that rasterises `face`'s glyphs on a surface of device scale `scale`: the same file at
// `scale` times the em size, with `scale` times its synthetic bold and the same slant. `face`
// itself at scale 1; null when the file cannot be opened again. Its metrics stay the logical
// face's: layouts are always made in logical pixels. Owned by the face cache.
const SizedFace* ScaledFace(const SizedFace& face, int scale);

// The HarfBuzz font that shapes `face`'s text (with kGlyphLoadFlags), made on its first use and
// kept with the face, so that its tables and shape plans serve every layout.
hb_font_t* ShapingFont(const SizedFace& face);

// The face that covers what `font`'s primary face lacks: the fallback family at the same em size,
// or the primary itself when the font already is of that family or the fallback cannot be opened.
const SizedFace* FallbackFace(const Font& font);

// The logical font for a description, created on first use and kept until FlushTextCaches
// (which this may call itself when very many fonts were made: earlier Font pointers are then
// invalid). Never null; a font that cannot be resolved is an empty font.
const Font* ResolveFont(const FontDesc& desc);

// Drops every face and font. Only the text cache flush calls it, together with the caches that
// hold pointers into these.
void ClearFontCaches();

FT_Library FreeTypeLibrary();

}  // namespace gdi::text
