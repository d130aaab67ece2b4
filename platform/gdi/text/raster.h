// Turning a layout into coverage and blending coverage into a pixel surface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/gdi/gdi.h"
#include "platform/gdi/text/layout.h"

namespace gdi::text {

// The layout's coverage at device scale `scale`, built on first use and kept with the layout. A
// layout too large for that gets its coverage inside `window` (layout coordinates, device pixels)
// only, built into `scratch`.
const CoverageMask& LayoutMask(TextLayout& layout, int scale, const RECT& window,
                               CoverageMask* scratch);

// dst[i] := `color` over dst[i] at coverage src[i], each channel divided by 255 exactly and
// rounded: full coverage gives the colour itself, none leaves the pixel. Top bytes stay.
void BlendSpan(const std::uint8_t* src, std::uint32_t* dst, std::size_t n, COLORREF color);

// Blends `color` into `surface` through `mask` (both in device pixels), whose origin lands at
// device point (x, y), only inside `clip` (non-overlapping rectangles in logical surface
// coordinates) and inside `bound` (device pixels) when given. The pixels' top bytes stay.
void BlendMask(const CoverageMask& mask, const PixelSurface& surface, std::int64_t x,
               std::int64_t y, COLORREF color, std::span<const RECT> clip, const RECT* bound);

}  // namespace gdi::text
