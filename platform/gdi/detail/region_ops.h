// Set operations on banded rectangle lists (see RegionData for the form).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gdi/gdi.h"

namespace gdi::detail {

using Rects = std::vector<RECT>;

// The band form of one rectangle: empty when the rectangle is empty.
Rects RectRegion(const RECT& r);
// a (op) b for op one of RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF.
Rects CombineRects(const Rects& a, const Rects& b, int op);
// Moves every rectangle; nothing when a coordinate would leave the 32-bit range.
std::optional<Rects> OffsetRects(const Rects& rects, std::int64_t dx, std::int64_t dy);
// NULLREGION, SIMPLEREGION or COMPLEXREGION.
int RegionKind(const Rects& rects);
RECT BoundingBox(const Rects& rects);

// The inside pixels of row `row` of the ellipse inscribed in a `w` x `h` box (row and x relative
// to the box), as the half-open span [*left, *right); false when the row holds none. The test is
// exact for every box that fits in 32-bit coordinates.
bool EllipseRowSpan(std::int64_t w, std::int64_t h, std::int64_t row, std::int64_t* left,
                    std::int64_t* right);

}  // namespace gdi::detail
