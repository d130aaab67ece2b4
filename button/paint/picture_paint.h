// The pixel work of pictures: a picture drawn into a box of the surface plain, in grey, faded
// over what is there, or as a one-colour silhouette, with the mask colour transparent.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/forms/pictures/picture.h"
#include "platform/gdi/gdi.h"

namespace vemo {

struct PictureLook {
  std::optional<gdi::COLORREF> fill;  // a silhouette in this colour
  bool darkOnly = false;              // the silhouette only where the picture is dark
  bool greyscale = false;
  bool faded = false;  // two parts picture, one part what was under it
};

// Draws `picture` into the w x h box at (x, y) of a surface of `surfaceW` x `surfaceH` pixels.
// An icon is first put on a square of `maskColor`; with `useMask`, pixels of `maskColor` are
// transparent. A negative size stands for the picture's own.
void PaintPicture(gdi::HDC dc, std::int32_t x, std::int32_t y, std::int32_t width,
                  std::int32_t height, const forms::Picture& picture, gdi::COLORREF maskColor,
                  bool useMask, const PictureLook& look, std::int32_t surfaceW,
                  std::int32_t surfaceH);

// The grey of a pixel: N(0.59 G + N(0.3 R) + 0.11 B), N to the nearest, halves to even.
std::uint8_t GreyOf(std::uint8_t r, std::uint8_t g, std::uint8_t b);
// Two parts picture, one part background, truncated.
std::uint8_t Faded(std::uint8_t picture, std::uint8_t background);

}  // namespace vemo
