#include "platform/gdi/text/shaper.h"

#include <hb.h>

#include <memory>

#include "platform/gdi/text/itemize.h"
#include "platform/gdi/utf8.h"

namespace gdi::text {
namespace {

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

// The face of every character: those the primary face lacks, but the fallback has, come from
// the fallback face, which is opened only when some character is missing. Marks and format
// characters (ZWNJ, common in Persian) stay with the character before them.
std::vector<const SizedFace*> AssignFaces(const Font& font, const std::vector<std::uint32_t>& cps) {
  FT_Face primary = font.primary->face;
  std::vector<const SizedFace*> faces(cps.size(), font.primary);
  const SizedFace* fallback = nullptr;
  bool useFallback = false;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    const char32_t cp = cps[i];
    if (!IsMark(cp) || i == 0) {
      useFallback = false;
      if (!HasGlyph(primary, cp)) {
        if (fallback == nullptr) fallback = FallbackFace(font);
        useFallback = fallback != font.primary && HasGlyph(fallback->face, cp);
      }
    }
    if (useFallback) faces[i] = fallback;
  }
  return faces;
}

struct BufferDeleter {
  void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

// One run of one face, script and direction.
struct ShapingRun {
  std::size_t start = 0, length = 0;
  const SizedFace* face = nullptr;
  hb_script_t script = HB_SCRIPT_INVALID;
  bool rtl = false;
};

// The bidi runs cut where the face or the script changes, in the order they are shown: a right
// to left run's pieces from its logical end.
std::vector<ShapingRun> ShapingRuns(const std::vector<std::uint32_t>& cps, bool rtl,
                                    const std::vector<const SizedFace*>& faces) {
  const std::vector<hb_script_t> scripts = ResolveScripts(cps);
  std::vector<ShapingRun> runs;
  for (const BidiRun& bidi : VisualRuns(cps, rtl)) {
    for (std::size_t k = 0; k < bidi.length; ++k) {
      const std::size_t i = bidi.rtl ? bidi.start + bidi.length - 1 - k : bidi.start + k;
      if (k > 0 && faces[i] == runs.back().face && scripts[i] == runs.back().script) {
        ShapingRun& run = runs.back();
        ++run.length;
        if (bidi.rtl) run.start = i;
      } else {
        runs.push_back({i, 1, faces[i], scripts[i], bidi.rtl});
      }
    }
  }
  return runs;
}

}  // namespace

ShapedLine ShapeLine(const Font& font, std::string_view text, bool rtl) {
  ShapedLine line;
  if (font.primary == nullptr || text.empty()) return line;
  // Shaped as code points; each keeps its byte offset, where its glyphs' clusters point.
  std::vector<std::uint32_t> cps, byteOffset;
  cps.reserve(text.size());
  byteOffset.reserve(text.size());
  for (std::size_t pos = 0, len = 0; pos < text.size(); pos += len) {
    const char32_t cp = DecodeUtf8(text, pos, &len);
    // Tabs are not expanded; they show as spaces rather than as missing-glyph boxes.
    cps.push_back(cp == '\t' ? ' ' : cp);
    byteOffset.push_back(static_cast<std::uint32_t>(pos));
  }
  const std::vector<const SizedFace*> faces = AssignFaces(font, cps);
  const std::vector<ShapingRun> runs = ShapingRuns(cps, rtl, faces);
  std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
  // Pen positions stay far from overflow; glyphs past 16 million pixels could never be seen.
  constexpr std::int64_t kMaxPen = std::int64_t{1} << 30;
  std::int64_t pen = 0;
  for (const ShapingRun& run : runs) {
    if (pen >= kMaxPen) break;
    hb_buffer_clear_contents(buffer.get());
    // The whole line goes in, so that shaping sees the characters around the run.
    hb_buffer_add_utf32(buffer.get(), cps.data(), static_cast<int>(cps.size()),
                        static_cast<unsigned>(run.start), static_cast<int>(run.length));
    hb_buffer_set_script(buffer.get(), run.script);
    hb_buffer_set_language(buffer.get(), hb_language_get_default());
    hb_buffer_set_direction(buffer.get(), run.rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_flags(buffer.get(),
                        static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
    hb_shape(ShapingFont(*run.face), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    line.glyphs.reserve(line.glyphs.size() + count);
    for (unsigned i = 0; i < count && pen < kMaxPen; ++i) {
      // Whole-pixel advances, as hinted text is set: a text is as wide as its parts, and every
      // glyph starts on a pixel.
      std::int32_t advance = ((pos[i].x_advance + 32) >> 6) << 6;
      if (advance != 0) advance += run.face->boldExtra * 64;
      const std::uint32_t cluster = info[i].cluster < byteOffset.size()
                                        ? byteOffset[info[i].cluster]
                                        : static_cast<std::uint32_t>(text.size());
      line.glyphs.push_back(ShapedGlyph{run.face, info[i].codepoint, static_cast<std::int32_t>(pen),
                                        pos[i].x_offset, pos[i].y_offset, advance, cluster});
      pen += advance;
    }
  }
  line.width = static_cast<std::int32_t>((pen + 32) / 64);
  return line;
}

}  // namespace gdi::text
