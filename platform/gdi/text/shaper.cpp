#include "platform/gdi/text/shaper.h"

#include <hb.h>
#include <raqm.h>

#include <memory>

#include "platform/gdi/utf8.h"

namespace gdi::text {
namespace {

struct RaqmDeleter {
  void operator()(raqm_t* rq) const { raqm_destroy(rq); }
};

bool IsMark(char32_t cp) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), cp)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
      return true;
    default:
      return false;
  }
}

// Symbol fonts map their glyphs at U+F000 plus the character code, where the shaper looks too.
bool HasGlyph(FT_Face face, char32_t cp) {
  if (FT_Get_Char_Index(face, cp) != 0) return true;
  return face->charmap != nullptr && face->charmap->encoding == FT_ENCODING_MS_SYMBOL &&
         cp < 0x100 && FT_Get_Char_Index(face, 0xF000 + cp) != 0;
}

// Hands the characters the primary face lacks, but the fallback has, to the fallback face, which
// is opened only when some character is missing. Marks and format characters (ZWNJ, common in
// Persian) stay with the character before them. Returns the fallback face, or null when unused.
const SizedFace* AssignFallbackRanges(raqm_t* rq, const Font& font,
                                      const std::vector<std::uint32_t>& cps) {
  FT_Face primary = font.primary->face;
  const SizedFace* fallback = nullptr;
  std::size_t runStart = 0;
  bool runFallback = false;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    const char32_t cp = cps[i];
    bool useFallback = runFallback;
    if (!IsMark(cp) || i == 0) {
      useFallback = false;
      if (!HasGlyph(primary, cp)) {
        if (fallback == nullptr) fallback = FallbackFace(font);
        useFallback = fallback != font.primary && HasGlyph(fallback->face, cp);
      }
    }
    if (useFallback != runFallback) {
      if (runFallback) raqm_set_freetype_face_range(rq, fallback->face, runStart, i - runStart);
      runStart = i;
      runFallback = useFallback;
    }
  }
  if (runFallback) {
    raqm_set_freetype_face_range(rq, fallback->face, runStart, cps.size() - runStart);
  }
  return fallback != font.primary ? fallback : nullptr;
}

}  // namespace

ShapedLine ShapeLine(const Font& font, std::string_view text, bool rtl) {
  ShapedLine line;
  if (font.primary == nullptr || text.empty()) return line;
  // The shaper gets code points: given UTF-8 it maps every glyph back to a byte offset by
  // scanning from the start, which is quadratic in the text's length. We keep the map instead.
  std::vector<std::uint32_t> cps, byteOffset;
  cps.reserve(text.size());
  byteOffset.reserve(text.size());
  for (std::size_t pos = 0, len = 0; pos < text.size(); pos += len) {
    const char32_t cp = DecodeUtf8(text, pos, &len);
    // Tabs are not expanded; they show as spaces rather than as missing-glyph boxes.
    cps.push_back(cp == '\t' ? ' ' : cp);
    byteOffset.push_back(static_cast<std::uint32_t>(pos));
  }
  std::unique_ptr<raqm_t, RaqmDeleter> rq(raqm_create());
  if (!rq || !raqm_set_text(rq.get(), cps.data(), cps.size()) ||
      !raqm_set_par_direction(rq.get(), rtl ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR) ||
      !raqm_set_freetype_face(rq.get(), font.primary->face) ||
      // Hinted advances, matching the hinted glyphs we render.
      !raqm_set_freetype_load_flags(rq.get(), FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP)) {
    return line;
  }
  const SizedFace* fallback = AssignFallbackRanges(rq.get(), font, cps);
  if (!raqm_layout(rq.get())) return line;

  std::size_t count = 0;
  const raqm_glyph_t* glyphs = raqm_get_glyphs(rq.get(), &count);
  line.glyphs.reserve(count);
  // Pen positions stay far from overflow; glyphs past 16 million pixels could never be seen.
  constexpr std::int64_t kMaxPen = std::int64_t{1} << 30;
  std::int64_t pen = 0;
  for (std::size_t i = 0; i < count && pen < kMaxPen; ++i) {
    const raqm_glyph_t& g = glyphs[i];
    const SizedFace* face =
        fallback != nullptr && g.ftface == fallback->face ? fallback : font.primary;
    // Whole-pixel advances, as hinted text is set: a text is as wide as its parts, and every
    // glyph starts on a pixel.
    std::int32_t advance = ((g.x_advance + 32) >> 6) << 6;
    if (advance != 0) advance += face->boldExtra * 64;
    const std::uint32_t cluster = g.cluster < byteOffset.size()
                                      ? byteOffset[g.cluster]
                                      : static_cast<std::uint32_t>(text.size());
    line.glyphs.push_back(ShapedGlyph{face, g.index, static_cast<std::int32_t>(pen), g.x_offset,
                                      g.y_offset, advance, cluster});
    pen += advance;
  }
  line.width = static_cast<std::int32_t>((pen + 32) / 64);
  return line;
}

}  // namespace gdi::text
