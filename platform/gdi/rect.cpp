// Rectangle arithmetic. Results that would leave the 32-bit range fail and change nothing.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/gdi/gdi.h"

namespace gdi {
namespace {

bool Fits(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() &&
         v <= std::numeric_limits<std::int32_t>::max();
}

BOOL Store(RECT* rect, std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
  if (!Fits(l) || !Fits(t) || !Fits(r) || !Fits(b)) return 0;
  *rect = {static_cast<std::int32_t>(l), static_cast<std::int32_t>(t), static_cast<std::int32_t>(r),
           static_cast<std::int32_t>(b)};
  return 1;
}

}  // namespace

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom) {
  if (rect == nullptr) return 0;
  *rect = {left, top, right, bottom};
  return 1;
}

BOOL SetRectEmpty(RECT* rect) {
  if (rect == nullptr) return 0;
  *rect = {};
  return 1;
}

BOOL CopyRect(RECT* dst, const RECT* src) {
  if (dst == nullptr || src == nullptr) return 0;
  *dst = *src;
  return 1;
}

BOOL InflateRect(RECT* rect, int dx, int dy) {
  if (rect == nullptr) return 0;
  return Store(rect, std::int64_t{rect->left} - dx, std::int64_t{rect->top} - dy,
               std::int64_t{rect->right} + dx, std::int64_t{rect->bottom} + dy);
}

BOOL OffsetRect(RECT* rect, int dx, int dy) {
  if (rect == nullptr) return 0;
  return Store(rect, std::int64_t{rect->left} + dx, std::int64_t{rect->top} + dy,
               std::int64_t{rect->right} + dx, std::int64_t{rect->bottom} + dy);
}

BOOL IsRectEmpty(const RECT* rect) {
  return rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top;
}

BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b) {
  if (dst == nullptr || a == nullptr || b == nullptr) return 0;
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  if (IsRectEmpty(&r)) {
    *dst = {};
    return 0;
  }
  *dst = r;
  return 1;
}

// Empty rectangles take no part; the union of two empty ones is empty.
BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b) {
  if (dst == nullptr || a == nullptr || b == nullptr) return 0;
  const bool ea = IsRectEmpty(a), eb = IsRectEmpty(b);
  if (ea && eb) {
    *dst = {};
    return 0;
  }
  if (ea || eb) {
    *dst = ea ? *b : *a;
    return 1;
  }
  *dst = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
          std::max(a->bottom, b->bottom)};
  return 1;
}

BOOL PtInRect(const RECT* rect, POINT pt) {
  return rect != nullptr && pt.x >= rect->left && pt.x < rect->right && pt.y >= rect->top &&
         pt.y < rect->bottom;
}

}  // namespace gdi
