// The surfaces of forms and controls draw from the raster layer's one budget for pixels, which
// pictures share: a surface that would pass it is refused with a message naming whose it is.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/gdi/pixel_budget.h"

namespace forms {

// Why surfaces of `bytes` cannot be had: "N MB of surfaces would pass the 512 MB that pictures
// and surfaces share" (with what is taken already).
std::string PixelBudgetShortfall(std::uint64_t bytes);

// Makes each of `buffers` hold `width` x `height` device pixels of `value` as `owner`'s surface.
// When together they would pass the budget, raises 7 "Out of memory" naming the owner, the size
// and the budget, with every buffer as it was.
void AssignSurfaces(std::string_view owner, std::int32_t width, std::int32_t height,
                    std::initializer_list<gdi::PixelBuffer*> buffers, std::uint32_t value = 0);

}  // namespace forms
