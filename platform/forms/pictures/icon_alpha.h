// The alpha of 32-bit icon images. The decoder lets an icon's AND mask decide every pixel's
// alpha (opaque where the mask bit is 0), even where the image's own alpha says the pixel is
// half transparent. Where an icon's image has alpha, its alpha wins over the mask.
#pragma once

#include <cstdint>
#include <span>

namespace forms {

// Puts the alpha of the icon file `file` back into `pixels`, the decoded image (width x height,
// 0xAABBGGRR, top row first), when the file holds a 32-bit image of that size with any alpha at
// all. Anything else (an image of other depth or of PNG data, a file cut short) leaves `pixels`
// as decoded.
void KeepIconAlpha(std::span<const std::uint8_t> file, std::int32_t width, std::int32_t height,
                   std::uint32_t* pixels);

}  // namespace forms
