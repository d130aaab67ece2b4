#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <map>

#include "platform/gdi/text/engine.h"
#include "platform/gdi/text/shaper.h"
#include "platform/gdi/text/utf8.h"

namespace gdi::text {
namespace {

// A caret cannot stop inside a grapheme: before a combining mark or a joiner.
bool ExtendsGrapheme(char32_t cp) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), cp)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return true;
    default:
      return cp == 0x200C || cp == 0x200D;  // ZWNJ, ZWJ
  }
}

struct Char {
  std::size_t offset;
  bool rtl;
  bool graphemeStart;
};

std::vector<Char> Characters(std::string_view text, bool rtl) {
  std::vector<Char> chars;
  std::vector<FriBidiChar> cps;
  for (std::size_t pos = 0, len = 0; pos < text.size(); pos += len) {
    char32_t cp = DecodeUtf8(text, pos, &len);
    chars.push_back({pos, false, chars.empty() || !ExtendsGrapheme(cp)});
    cps.push_back(cp);
  }
  const auto n = static_cast<FriBidiStrIndex>(cps.size());
  std::vector<FriBidiCharType> types(cps.size());
  std::vector<FriBidiBracketType> brackets(cps.size());
  std::vector<FriBidiLevel> levels(cps.size());
  fribidi_get_bidi_types(cps.data(), n, types.data());
  fribidi_get_bracket_types(cps.data(), n, types.data(), brackets.data());
  FriBidiParType base = rtl ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) !=
      0) {
    for (std::size_t i = 0; i < chars.size(); ++i) chars[i].rtl = (levels[i] & 1) != 0;
  } else {
    for (Char& c : chars) c.rtl = rtl;
  }
  return chars;
}

}  // namespace

std::vector<CaretStop> CaretStopsOf(const Font& font, std::string_view utf8, bool rtl) {
  std::vector<std::size_t> original;
  const std::string text = SanitizeUtf8(utf8, &original);
  std::vector<CaretStop> stops;
  if (text.empty()) {
    stops.push_back({0, 0});
    return stops;
  }
  const ShapedLine line = ShapeLine(font, text, rtl);
  // Visual extent of each cluster, 26.6.
  std::map<std::uint32_t, std::pair<std::int32_t, std::int32_t>> clusters;
  for (const ShapedGlyph& g : line.glyphs) {
    auto [it, fresh] = clusters.try_emplace(g.cluster, g.pen, g.pen + g.advance);
    if (!fresh) {
      it->second.first = std::min(it->second.first, g.pen);
      it->second.second = std::max(it->second.second, g.pen + g.advance);
    }
  }
  const std::vector<Char> chars = Characters(text, rtl);

  // Graphemes that share a cluster (a ligature) share its width evenly.
  struct Grapheme {
    std::size_t offset;
    bool rtl;
    std::int32_t x0, x1;  // 26.6, visual
  };
  std::vector<Grapheme> graphemes;
  for (auto it = clusters.begin(); it != clusters.end(); ++it) {
    const std::size_t begin = it->first;
    const std::size_t end = std::next(it) == clusters.end() ? text.size() : std::next(it)->first;
    std::vector<const Char*> inCluster;
    for (const Char& c : chars) {
      if (c.offset >= begin && c.offset < end && c.graphemeStart) inCluster.push_back(&c);
    }
    if (inCluster.empty()) {
      // A cluster of marks or joiners only: it widens the grapheme before it.
      if (!graphemes.empty()) {
        graphemes.back().x0 = std::min(graphemes.back().x0, it->second.first);
        graphemes.back().x1 = std::max(graphemes.back().x1, it->second.second);
      }
      continue;
    }
    const auto [x0, x1] = it->second;
    const auto k = static_cast<std::int32_t>(inCluster.size());
    for (std::int32_t i = 0; i < k; ++i) {
      const Char& c = *inCluster[static_cast<std::size_t>(i)];
      const std::int32_t a = (x1 - x0) * i / k, b = (x1 - x0) * (i + 1) / k;
      graphemes.push_back(c.rtl ? Grapheme{c.offset, true, x1 - b, x1 - a}
                                : Grapheme{c.offset, false, x0 + a, x0 + b});
    }
  }
  const auto px = [](std::int32_t v) { return (v + 32) >> 6; };
  for (const Grapheme& g : graphemes) {
    stops.push_back({original[g.offset], px(g.rtl ? g.x1 : g.x0)});
  }
  const Grapheme& last = graphemes.back();
  stops.push_back({utf8.size(), px(last.rtl ? last.x0 : last.x1)});
  return stops;
}

}  // namespace gdi::text
