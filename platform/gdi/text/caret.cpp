#include <fribidi.h>
#include <hb.h>

#include <algorithm>

#include "platform/gdi/text/engine.h"
#include "platform/gdi/text/shaper.h"
#include "platform/gdi/utf8.h"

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
  const std::vector<Char> chars = Characters(text, rtl);

  // Visual extent of each cluster (26.6), in logical order.
  struct Cluster {
    std::size_t begin;
    std::int64_t x0, x1;
  };
  std::vector<Cluster> clusters;
  clusters.reserve(line.glyphs.size());
  for (const ShapedGlyph& g : line.glyphs) {
    clusters.push_back({g.cluster, g.pen, static_cast<std::int64_t>(g.pen) + g.advance});
  }
  std::sort(clusters.begin(), clusters.end(),
            [](const Cluster& a, const Cluster& b) { return a.begin < b.begin; });
  std::size_t merged = 0;
  for (const Cluster& c : clusters) {
    if (merged > 0 && clusters[merged - 1].begin == c.begin) {
      clusters[merged - 1].x0 = std::min(clusters[merged - 1].x0, c.x0);
      clusters[merged - 1].x1 = std::max(clusters[merged - 1].x1, c.x1);
    } else {
      clusters[merged++] = c;
    }
  }
  clusters.resize(merged);
  if (clusters.empty() || clusters.front().begin != 0) {
    // Nothing shaped (a font too small to draw): every caret sits at the start.
    for (const Char& c : chars) {
      if (c.graphemeStart) stops.push_back({original[c.offset], 0});
    }
    stops.push_back({utf8.size(), 0});
    return stops;
  }

  // Graphemes that share a cluster (a ligature) share its width evenly.
  struct Grapheme {
    std::size_t offset;
    bool rtl;
    std::int64_t x0, x1;  // 26.6, visual
  };
  std::vector<Grapheme> graphemes;
  std::vector<const Char*> inCluster;
  std::size_t next = 0;  // the first character not yet taken
  for (std::size_t ci = 0; ci < clusters.size(); ++ci) {
    const Cluster& cluster = clusters[ci];
    const std::size_t end = ci + 1 < clusters.size() ? clusters[ci + 1].begin : text.size();
    inCluster.clear();
    for (; next < chars.size() && chars[next].offset < end; ++next) {
      if (chars[next].graphemeStart) inCluster.push_back(&chars[next]);
    }
    if (inCluster.empty()) {
      // A cluster of marks or joiners only: it widens the grapheme before it.
      if (!graphemes.empty()) {
        graphemes.back().x0 = std::min(graphemes.back().x0, cluster.x0);
        graphemes.back().x1 = std::max(graphemes.back().x1, cluster.x1);
      }
      continue;
    }
    const std::int64_t width = cluster.x1 - cluster.x0;
    const auto k = static_cast<std::int64_t>(inCluster.size());
    for (std::int64_t i = 0; i < k; ++i) {
      const Char& c = *inCluster[static_cast<std::size_t>(i)];
      const std::int64_t a = width * i / k, b = width * (i + 1) / k;
      graphemes.push_back(c.rtl ? Grapheme{c.offset, true, cluster.x1 - b, cluster.x1 - a}
                                : Grapheme{c.offset, false, cluster.x0 + a, cluster.x0 + b});
    }
  }
  const auto px = [](std::int64_t v) { return static_cast<std::int32_t>((v + 32) >> 6); };
  stops.reserve(graphemes.size() + 1);
  for (const Grapheme& g : graphemes) {
    stops.push_back({original[g.offset], px(g.rtl ? g.x1 : g.x0)});
  }
  const Grapheme& last = graphemes.back();
  stops.push_back({utf8.size(), px(last.rtl ? last.x0 : last.x1)});
  return stops;
}

}  // namespace gdi::text
