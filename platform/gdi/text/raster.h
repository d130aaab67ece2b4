// Turning a layout into coverage and blending coverage into a pixel surface.
#pragma once

#include <cstdint>
#include <span>

#include "platform/gdi/gdi.h"
#include "platform/gdi/text/layout.h"

namespace gdi::text {

// The layout's coverage, built on first use and kept with the layout. A layout too large for
// that gets its coverage inside `window` (layout coordinates) only, built into `scratch`.
const CoverageMask& LayoutMask(TextLayout& layout, const RECT& window, CoverageMask* scratch);

// Blends `color` into `surface` through `mask`, whose origin lands at surface point (x, y), only
// inside `clip` (non-overlapping rectangles in surface coordinates) and inside `bound` when given.
// The pixels' top bytes stay.
void BlendMask(const CoverageMask& mask, const PixelSurface& surface, std::int64_t x,
               std::int64_t y, COLORREF color, std::span<const RECT> clip, const RECT* bound);

}  // namespace gdi::text
