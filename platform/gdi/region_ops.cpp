#include "platform/gdi/detail/region_ops.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace gdi::detail {
namespace {

struct Span {
  std::int32_t left, right;
};
using Spans = std::vector<Span>;

// The spans of `rects` in the band that contains row y (empty when none does); `cursor` walks
// forward through the list, since rows are asked for top to bottom.
void SpansAt(const Rects& rects, std::int32_t y, std::size_t* cursor, Spans* out) {
  out->clear();
  std::size_t i = *cursor;
  while (i < rects.size() && rects[i].bottom <= y) ++i;
  *cursor = i;
  if (i == rects.size() || rects[i].top > y) return;
  std::int32_t top = rects[i].top;
  for (; i < rects.size() && rects[i].top == top; ++i)
    out->push_back({rects[i].left, rects[i].right});
}

bool Keep(bool inA, bool inB, int op) {
  switch (op) {
    case RGN_AND:
      return inA && inB;
    case RGN_OR:
      return inA || inB;
    case RGN_XOR:
      return inA != inB;
    case RGN_DIFF:
      return inA && !inB;
    default:
      assert(false && "unknown combine mode");
      return false;
  }
}

// Sweeps the edges of both span lists and keeps the stretches the operation selects.
void CombineSpans(const Spans& a, const Spans& b, int op, Spans* out) {
  out->clear();
  std::vector<std::int32_t> edges;
  edges.reserve(2 * (a.size() + b.size()));
  for (const Span& s : a) edges.insert(edges.end(), {s.left, s.right});
  for (const Span& s : b) edges.insert(edges.end(), {s.left, s.right});
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::size_t ia = 0, ib = 0;
  for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
    std::int32_t x0 = edges[k], x1 = edges[k + 1];
    while (ia < a.size() && a[ia].right <= x0) ++ia;
    while (ib < b.size() && b[ib].right <= x0) ++ib;
    bool inA = ia < a.size() && a[ia].left <= x0;
    bool inB = ib < b.size() && b[ib].left <= x0;
    if (!Keep(inA, inB, op)) continue;
    if (!out->empty() && out->back().right == x0) {
      out->back().right = x1;
    } else {
      out->push_back({x0, x1});
    }
  }
}

// Appends one band, merging it into the band above when that one ends here with equal spans.
void AppendBand(Rects* out, std::size_t* lastBand, std::int32_t top, std::int32_t bottom,
                const Spans& spans) {
  if (spans.empty()) return;
  if (*lastBand < out->size() && (*out)[*lastBand].bottom == top &&
      out->size() - *lastBand == spans.size()) {
    bool same = true;
    for (std::size_t k = 0; k < spans.size() && same; ++k) {
      const RECT& r = (*out)[*lastBand + k];
      same = r.left == spans[k].left && r.right == spans[k].right;
    }
    if (same) {
      for (std::size_t k = *lastBand; k < out->size(); ++k) (*out)[k].bottom = bottom;
      return;
    }
  }
  *lastBand = out->size();
  for (const Span& s : spans) out->push_back({s.left, top, s.right, bottom});
}

}  // namespace

Rects RectRegion(const RECT& r) {
  if (r.right <= r.left || r.bottom <= r.top) return {};
  return {r};
}

Rects CombineRects(const Rects& a, const Rects& b, int op) {
  std::vector<std::int32_t> ys;
  ys.reserve(2 * (a.size() + b.size()));
  for (const RECT& r : a) ys.insert(ys.end(), {r.top, r.bottom});
  for (const RECT& r : b) ys.insert(ys.end(), {r.top, r.bottom});
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  Rects out;
  std::size_t lastBand = 0, ca = 0, cb = 0;
  Spans sa, sb, sc;
  for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
    SpansAt(a, ys[k], &ca, &sa);
    SpansAt(b, ys[k], &cb, &sb);
    CombineSpans(sa, sb, op, &sc);
    AppendBand(&out, &lastBand, ys[k], ys[k + 1], sc);
  }
  return out;
}

std::optional<Rects> OffsetRects(const Rects& rects, std::int64_t dx, std::int64_t dy) {
  if (rects.empty()) return rects;
  RECT box = BoundingBox(rects);
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  if (box.left + dx < lo || box.right + dx > hi || box.top + dy < lo || box.bottom + dy > hi) {
    return std::nullopt;
  }
  Rects out = rects;
  for (RECT& r : out) {
    r.left = static_cast<std::int32_t>(r.left + dx);
    r.right = static_cast<std::int32_t>(r.right + dx);
    r.top = static_cast<std::int32_t>(r.top + dy);
    r.bottom = static_cast<std::int32_t>(r.bottom + dy);
  }
  return out;
}

int RegionKind(const Rects& rects) {
  if (rects.empty()) return NULLREGION;
  return rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

RECT BoundingBox(const Rects& rects) {
  if (rects.empty()) return {};
  RECT box = rects.front();
  box.bottom = rects.back().bottom;
  for (const RECT& r : rects) {
    box.left = std::min(box.left, r.left);
    box.right = std::max(box.right, r.right);
  }
  return box;
}

bool EllipseRowSpan(std::int64_t w, std::int64_t h, std::int64_t row, std::int64_t* left,
                    std::int64_t* right) {
  if (w <= 0 || h <= 0 || row < 0 || row >= h) return false;
  // Pixel (x, y) is inside when ((2x+1-w)/w)^2 + ((2y+1-h)/h)^2 <= 1, that is
  // (2x+1-w)^2 h^2 + (2y+1-h)^2 w^2 <= w^2 h^2. With w, h < 2^33 each term stays below 2^128.
  __extension__ using u128 = unsigned __int128;
  const u128 ww = static_cast<u128>(w) * static_cast<u128>(w);
  const u128 hh = static_cast<u128>(h) * static_cast<u128>(h);
  const u128 total = ww * hh;
  const std::int64_t dy = 2 * row + 1 - h;
  const u128 rowTerm =
      static_cast<u128>(dy < 0 ? -dy : dy) * static_cast<u128>(dy < 0 ? -dy : dy) * ww;
  if (rowTerm > total) return false;
  const u128 room = total - rowTerm;
  auto inside = [&](std::int64_t x) {
    const std::int64_t dx = 2 * x + 1 - w;
    const u128 a = static_cast<u128>(dx < 0 ? -dx : dx);
    return a * a * hh <= room;
  };
  // The inside pixels of a row are one span, symmetric about the centre; find its left end.
  std::int64_t lo = 0, hi = (w - 1) / 2;  // the middle pixel column (left of centre for even w)
  if (!inside(hi)) return false;
  while (lo < hi) {
    std::int64_t mid = lo + (hi - lo) / 2;
    if (inside(mid)) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  *left = lo;
  *right = w - lo;
  return true;
}

}  // namespace gdi::detail
