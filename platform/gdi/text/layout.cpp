#include "platform/gdi/text/layout.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/gdi/detail/bitmap_limits.h"
#include "platform/gdi/text/prefix.h"
#include "platform/gdi/utf8.h"

namespace gdi::text {
namespace {

// Enough for every caption of several forms, and small enough that the texts of boxes being
// typed into (each keystroke a new text) keep memory flat; past it the cache starts over.
constexpr std::size_t kMaxLayouts = 512;
// Long texts make big layouts: the budget is in bytes too (keys, glyphs and masks).
constexpr std::size_t kMaxCachedBytes = 4u << 20;
std::size_t cachedBytes = 0;

struct Key {
  std::uint32_t font;
  UINT flags;
  std::int32_t width;
  std::string text;
};
struct KeyView {
  std::uint32_t font;
  UINT flags;
  std::int32_t width;
  std::string_view text;
};
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    h ^= (static_cast<std::size_t>(k.font) << 32 | k.flags) + 0x9e3779b97f4a7c15ULL + (h << 6);
    h ^= static_cast<std::size_t>(static_cast<std::uint32_t>(k.width)) * 0xff51afd7ed558ccdULL;
    return h;
  }
  std::size_t operator()(const Key& k) const {
    return (*this)(KeyView{k.font, k.flags, k.width, k.text});
  }
};
struct KeyEq {
  using is_transparent = void;
  static KeyView View(const Key& k) { return KeyView{k.font, k.flags, k.width, k.text}; }
  static KeyView View(const KeyView& k) { return k; }
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const {
    KeyView x = View(a), y = View(b);
    return x.font == y.font && x.flags == y.flags && x.width == y.width && x.text == y.text;
  }
};
using Cache = std::unordered_map<Key, std::unique_ptr<TextLayout>, KeyHash, KeyEq>;
Cache& LayoutCache() {
  static Cache cache;
  return cache;
}

// More text than any surface shows: what is past it is not laid out.
constexpr std::size_t kMaxLaidOutBytes = 256u << 10;

struct Range {
  std::size_t begin = 0, end = 0;
};

// Paragraphs end at CR LF, LF or CR (at most `most` of them). On a single line the breaks show
// as spaces.
std::vector<Range> SplitParagraphs(std::string* text, bool singleLine, std::size_t most) {
  std::vector<Range> paragraphs;
  if (singleLine) {
    std::replace_if(
        text->begin(), text->end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    paragraphs.push_back({0, text->size()});
    return paragraphs;
  }
  std::size_t start = 0;
  for (std::size_t i = 0; i < text->size(); ++i) {
    char c = (*text)[i];
    if (c != '\r' && c != '\n') continue;
    paragraphs.push_back({start, i});
    if (paragraphs.size() == most) return paragraphs;
    if (c == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n') ++i;
    start = i + 1;
  }
  paragraphs.push_back({start, text->size()});
  return paragraphs;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

// Greedy word wrap of one paragraph. Widths come from shaping the whole paragraph once (left in
// `shapedWhole`): a word is never split, so a word wider than the box gets a line of its own and
// widens the result.
std::vector<Range> WrapParagraph(const Font& font, std::string_view text, Range para, bool rtl,
                                 std::int32_t width, ShapedLine* shapedWhole) {
  std::string_view body = text.substr(para.begin, para.end - para.begin);
  ShapedLine& whole = *shapedWhole;
  whole = ShapeLine(font, body, rtl);
  std::vector<std::int32_t> advance(body.size() + 1, 0);  // 26.6 advance per starting byte
  for (const ShapedGlyph& g : whole.glyphs) {
    if (g.cluster < body.size()) advance[g.cluster] += g.advance;
  }
  std::vector<std::int64_t> before(body.size() + 1, 0);  // advance of body[0, i)
  for (std::size_t i = 0; i < body.size(); ++i) before[i + 1] = before[i] + advance[i];
  const auto widthOf = [&](std::size_t b, std::size_t e) {
    return static_cast<std::int32_t>((before[e] - before[b] + 32) / 64);
  };

  std::vector<Range> lines;
  std::size_t lineStart = 0, lineEnd = 0;  // lineEnd: after the last word on the line
  std::size_t pos = 0;
  while (pos < body.size() && IsSpace(body[pos])) ++pos;  // leading blanks stay on line one
  lineEnd = pos;
  bool lineHasWord = false;
  while (pos < body.size()) {
    std::size_t wordEnd = pos;
    while (wordEnd < body.size() && !IsSpace(body[wordEnd])) ++wordEnd;
    if (lineHasWord && widthOf(lineStart, wordEnd) > width) {
      lines.push_back({para.begin + lineStart, para.begin + lineEnd});
      lineStart = pos;
    }
    lineHasWord = true;
    lineEnd = wordEnd;
    pos = wordEnd;
    while (pos < body.size() && IsSpace(body[pos])) ++pos;
  }
  lines.push_back({para.begin + lineStart, para.begin + lineEnd});
  return lines;
}

// Pixel span of the glyphs of the cluster holding `offset` (a byte offset in the line's text).
bool ClusterSpan(const ShapedLine& line, std::size_t offset, Span* span) {
  std::uint32_t cluster = 0;
  bool found = false;
  for (const ShapedGlyph& g : line.glyphs) {
    if (g.cluster <= offset && (!found || g.cluster > cluster)) cluster = g.cluster, found = true;
  }
  if (!found) return false;
  std::int32_t x0 = INT32_MAX, x1 = INT32_MIN;
  for (const ShapedGlyph& g : line.glyphs) {
    if (g.cluster != cluster) continue;
    x0 = std::min(x0, g.pen);
    x1 = std::max(x1, g.pen + g.advance);
  }
  *span = Span{(x0 + 32) >> 6, (x1 + 32) >> 6};
  return span->x1 > span->x0;
}

// When a paragraph runs in one direction only, its glyphs in visual order have their clusters
// in order (rising, or falling right to left): a line is then a contiguous slice of them, taken
// without shaping again. Mixed directions are reordered line by line and need shaping per line.
class ParagraphSlicer {
 public:
  explicit ParagraphSlicer(const ShapedLine& whole) : glyphs_(whole.glyphs) {
    bool rising = true, falling = true;
    for (std::size_t i = 1; i < glyphs_.size(); ++i) {
      rising = rising && glyphs_[i].cluster >= glyphs_[i - 1].cluster;
      falling = falling && glyphs_[i].cluster <= glyphs_[i - 1].cluster;
    }
    order_ = rising ? 1 : falling ? -1 : 0;
  }

  // The glyphs of the paragraph's bytes [begin, end) as a line of their own; false when the
  // paragraph mixes directions.
  bool Slice(std::size_t begin, std::size_t end, ShapedLine* line) const {
    if (order_ == 0) return false;
    const auto below = [](const ShapedGlyph& g, std::size_t offset) { return g.cluster < offset; };
    const auto above = [](const ShapedGlyph& g, std::size_t offset) { return g.cluster >= offset; };
    auto first = glyphs_.begin(), last = glyphs_.end();
    if (order_ > 0) {
      first = std::lower_bound(glyphs_.begin(), glyphs_.end(), begin, below);
      last = std::lower_bound(first, glyphs_.end(), end, below);
    } else {
      first = std::lower_bound(glyphs_.begin(), glyphs_.end(), end, above);
      last = std::lower_bound(first, glyphs_.end(), begin, above);
    }
    line->glyphs.assign(first, last);
    std::int64_t pen = 0;
    for (ShapedGlyph& glyph : line->glyphs) {
      glyph.pen = static_cast<std::int32_t>(pen);
      glyph.cluster -= static_cast<std::uint32_t>(begin);
      pen += glyph.advance;
    }
    line->width = static_cast<std::int32_t>((pen + 32) / 64);
    return true;
  }

 private:
  const std::vector<ShapedGlyph>& glyphs_;
  int order_ = 0;
};

std::unique_ptr<TextLayout> BuildLayout(const Font& font, std::string_view raw, UINT flags,
                                        std::int32_t width) {
  auto layout = std::make_unique<TextLayout>();
  layout->lineHeight = font.metrics.height;
  layout->ascent = font.metrics.ascent;
  layout->metrics = font.metrics;
  if (raw.empty()) return layout;
  raw = raw.substr(0, FirstBytesOfCodePoints(raw, kMaxLaidOutBytes));

  PrefixedText prefixed;
  if (flags & DT_NOPREFIX) {
    prefixed.text = SanitizeUtf8(raw);
  } else {
    prefixed = StripPrefixes(raw);
    // Sanitizing after stripping keeps the underline offset pointing at the same character:
    // the stripped marks are ASCII, and U+FFFD stands in place of one invalid byte.
    if (!IsValidUtf8(prefixed.text)) {
      std::vector<std::size_t> offsets;
      std::string clean = SanitizeUtf8(prefixed.text, &offsets);
      if (prefixed.underline != std::string::npos) {
        auto it = std::lower_bound(offsets.begin(), offsets.end(), prefixed.underline);
        prefixed.underline = static_cast<std::size_t>(it - offsets.begin());
      }
      prefixed.text = std::move(clean);
    }
  }
  std::string& text = prefixed.text;
  const bool rtl = (flags & DT_RTLREADING) != 0;
  const bool single = (flags & DT_SINGLELINE) != 0;
  const bool wrap = (flags & DT_WORDBREAK) != 0 && !single;

  // A line of mixed directions is shaped on its own, since bidi reordering works line by line;
  // other lines reuse the shaping their paragraph's wrapping already did.
  struct PendingLine {
    Range range;
    ShapedLine shaped;
    bool shapedReady = false;
  };
  // Lines below the tallest surface the layer makes could never be seen: they are not laid out,
  // so a caption of a million lines costs what its first screenfuls cost.
  const std::size_t maxLines =
      std::max<std::size_t>(detail::kMaxBitmapSide / std::max(layout->lineHeight, 1), 1);
  std::vector<PendingLine> pending;
  for (Range para : SplitParagraphs(&text, single, maxLines)) {
    if (pending.size() == maxLines) break;
    if (!wrap) {
      pending.push_back({para, {}, false});
      continue;
    }
    ShapedLine whole;
    std::vector<Range> wrapped = WrapParagraph(font, text, para, rtl, width, &whole);
    if (wrapped.size() == 1 && wrapped[0].begin == para.begin && wrapped[0].end == para.end) {
      pending.push_back({para, std::move(whole), true});
      continue;
    }
    const ParagraphSlicer slicer(whole);
    for (Range r : wrapped) {
      if (pending.size() == maxLines) break;
      PendingLine p{r, {}, false};
      p.shapedReady = slicer.Slice(r.begin - para.begin, r.end - para.begin, &p.shaped);
      pending.push_back(std::move(p));
    }
  }

  constexpr std::int64_t kMaxOffset = std::int64_t{1} << 30;  // no coordinate overflows
  for (PendingLine& p : pending) {
    const Range r = p.range;
    LayoutLine line;
    line.shaped =
        p.shapedReady
            ? std::move(p.shaped)
            : ShapeLine(font, std::string_view(text).substr(r.begin, r.end - r.begin), rtl);
    const std::int32_t w = line.shaped.width;
    if (prefixed.underline >= r.begin && prefixed.underline < r.end) {
      Span span;
      if (ClusterSpan(line.shaped, prefixed.underline - r.begin, &span)) {
        line.underlines.push_back(span);
      }
    }
    if (font.underline && w > 0) line.underlines.push_back({0, w});
    if (font.strikeOut && w > 0) line.strikes.push_back({0, w});
    layout->width = std::max(layout->width, w);
    layout->lines.push_back(std::move(line));
  }
  for (LayoutLine& line : layout->lines) {
    const std::int64_t room = static_cast<std::int64_t>(width) - line.shaped.width;
    std::int64_t x = 0;
    if (flags & DT_CENTER) {
      x = room / 2;
    } else if (flags & DT_RIGHT) {
      x = room;
    }
    line.x = static_cast<std::int32_t>(std::clamp<std::int64_t>(x, -kMaxOffset, kMaxOffset));
  }
  layout->height = static_cast<std::int32_t>(layout->lines.size()) * layout->lineHeight;
  return layout;
}

}  // namespace

TextLayout& GetLayout(const Font& font, std::string_view text, UINT flags, std::int32_t width) {
  flags &= kLayoutFlags;
  // The box width matters only to wrapping and alignment.
  if ((flags & (DT_WORDBREAK | DT_CENTER | DT_RIGHT)) == 0 ||
      ((flags & DT_SINGLELINE) && (flags & (DT_CENTER | DT_RIGHT)) == 0)) {
    width = 0;
  }
  Cache& cache = LayoutCache();
  if (auto it = cache.find(KeyView{font.id, flags, width, text}); it != cache.end()) {
    return *it->second;
  }
  if (cache.size() >= kMaxLayouts || cachedBytes > kMaxCachedBytes) ClearLayoutCache();
  auto layout = BuildLayout(font, text, flags, width);
  cachedBytes += text.size();
  for (const LayoutLine& line : layout->lines) {
    cachedBytes += line.shaped.glyphs.size() * sizeof(ShapedGlyph);
  }
  return *cache.emplace(Key{font.id, flags, width, std::string(text)}, std::move(layout))
              .first->second;
}

void AccountMaskBytes(std::size_t bytes) {
  cachedBytes += bytes;
}

void ClearLayoutCache() {
  LayoutCache().clear();
  cachedBytes = 0;
}

}  // namespace gdi::text
