// Region objects: creation, combination and queries over the banded rectangle form.
#include <algorithm>
#include <limits>
#include <memory>

#include "platform/gdi/detail/objects.h"
#include "platform/gdi/detail/region_ops.h"

namespace gdi {
namespace {

using detail::RegionData;

// An elliptic region holds a band per row, so its height is bounded to keep it small.
constexpr std::int64_t kMaxEllipseSide = 1 << 16;
// RegionPixels lists no more than this many pixels.
constexpr std::int64_t kMaxListedPixels = 1 << 24;

HRGN NewRegion(detail::Rects rects) {
  auto payload = std::make_unique<RegionData>();
  payload->rects = std::move(rects);
  return HRGN{detail::RegisterObject(ObjectKind::Region, std::move(payload)).value};
}

RegionData* Lookup(HRGN rgn) {
  return detail::LookupObject<RegionData>(rgn);
}

}  // namespace

// A rectangle with right <= left or bottom <= top gives an empty region.
HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return NewRegion(detail::RectRegion({left, top, right, bottom}));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  if (rect == nullptr) return {};
  return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  const std::int64_t w = std::int64_t{right} - left, h = std::int64_t{bottom} - top;
  if (w > kMaxEllipseSide || h > kMaxEllipseSide) return {};
  detail::Rects rects;
  for (std::int64_t row = 0; row < h; ++row) {
    std::int64_t l, r;
    if (!detail::EllipseRowSpan(w, h, row, &l, &r)) continue;
    const RECT band{static_cast<std::int32_t>(left + l), static_cast<std::int32_t>(top + row),
                    static_cast<std::int32_t>(left + r), static_cast<std::int32_t>(top + row + 1)};
    if (!rects.empty() && rects.back().left == band.left && rects.back().right == band.right &&
        rects.back().bottom == band.top) {
      rects.back().bottom = band.bottom;
    } else {
      rects.push_back(band);
    }
  }
  return NewRegion(std::move(rects));
}

int CombineRgn(HRGN dst, HRGN src1, HRGN src2, int mode) {
  RegionData* d = Lookup(dst);
  RegionData* a = Lookup(src1);
  if (d == nullptr || a == nullptr) return ERROR;
  if (mode == RGN_COPY) {
    d->rects = a->rects;
    return detail::RegionKind(d->rects);
  }
  RegionData* b = Lookup(src2);
  if (b == nullptr || mode < RGN_AND || mode > RGN_DIFF) return ERROR;
  d->rects = detail::CombineRects(a->rects, b->rects, mode);
  return detail::RegionKind(d->rects);
}

// A move that would take a coordinate out of the 32-bit range fails and changes nothing.
int OffsetRgn(HRGN rgn, int dx, int dy) {
  RegionData* r = Lookup(rgn);
  if (r == nullptr) return ERROR;
  auto moved = detail::OffsetRects(r->rects, dx, dy);
  if (!moved) return ERROR;
  r->rects = std::move(*moved);
  return detail::RegionKind(r->rects);
}

BOOL PtInRegion(HRGN rgn, int x, int y) {
  RegionData* r = Lookup(rgn);
  if (r == nullptr) return 0;
  for (const RECT& rc : r->rects) {
    if (y < rc.top) break;
    if (y < rc.bottom && x >= rc.left && x < rc.right) return 1;
  }
  return 0;
}

int GetRgnBox(HRGN rgn, RECT* box) {
  RegionData* r = Lookup(rgn);
  if (r == nullptr || box == nullptr) return ERROR;
  *box = detail::BoundingBox(r->rects);
  return detail::RegionKind(r->rects);
}

BOOL EqualRgn(HRGN a, HRGN b) {
  RegionData* ra = Lookup(a);
  RegionData* rb = Lookup(b);
  if (ra == nullptr || rb == nullptr) return 0;
  // The band form is canonical, so equal sets have equal lists.
  return ra->rects == rb->rects ? 1 : 0;
}

BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
  RegionData* r = Lookup(rgn);
  if (r == nullptr) return 0;
  r->rects = detail::RectRegion({left, top, right, bottom});
  return 1;
}

std::vector<RECT> GetRegionRects(HRGN rgn) {
  RegionData* r = Lookup(rgn);
  return r != nullptr ? r->rects : std::vector<RECT>{};
}

// Saturates at the largest 64-bit value (a region can span 2^64 pixels).
std::int64_t RegionPixelCount(HRGN rgn) {
  RegionData* r = Lookup(rgn);
  if (r == nullptr) return 0;
  __extension__ using u128 = unsigned __int128;
  u128 total = 0;
  for (const RECT& rc : r->rects) {
    total += static_cast<u128>(std::int64_t{rc.right} - rc.left) *
             static_cast<u128>(std::int64_t{rc.bottom} - rc.top);
  }
  constexpr auto kMax = static_cast<u128>(std::numeric_limits<std::int64_t>::max());
  return static_cast<std::int64_t>(std::min(total, kMax));
}

std::vector<POINT> RegionPixels(HRGN rgn) {
  std::vector<POINT> out;
  RegionData* r = Lookup(rgn);
  if (r == nullptr || RegionPixelCount(rgn) > kMaxListedPixels) return out;
  out.reserve(static_cast<std::size_t>(RegionPixelCount(rgn)));
  // Row order: walk each band row by row, its rectangles left to right.
  for (std::size_t i = 0; i < r->rects.size();) {
    std::size_t end = i;
    while (end < r->rects.size() && r->rects[end].top == r->rects[i].top) ++end;
    for (std::int32_t y = r->rects[i].top; y < r->rects[i].bottom; ++y) {
      for (std::size_t k = i; k < end; ++k) {
        for (std::int32_t x = r->rects[k].left; x < r->rects[k].right; ++x) out.push_back({x, y});
      }
    }
    i = end;
  }
  return out;
}

}  // namespace gdi
