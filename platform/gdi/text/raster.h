// Turning a layout into coverage and blending coverage into a pixel surface.
#pragma once

#include <cstdint>
#include <span>

#include "platform/gdi/gdi.h"
#include "platform/gdi/text/layout.h"

namespace gdi::text {

// The layout's coverage, built on first use and kept with the layout.
const CoverageMask& LayoutMask(TextLayout& layout);

// Blends `color` into `surface` through `mask`, whose origin lands at surface point (x, y), only
// inside `clip` (non-overlapping rectangles in surface coordinates) and inside `bound` when given.
// The pixels' top bytes stay.
void BlendMask(const CoverageMask& mask, const PixelSurface& surface, std::int32_t x,
               std::int32_t y, COLORREF color, std::span<const RECT> clip, const RECT* bound);

}  // namespace gdi::text
