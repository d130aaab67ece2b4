// BMP files, and the bitmaps inside ICO and CUR files, read into the raster layer's pixels.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/forms/pictures/picture_stream.h"
#include "platform/gdi/gdi.h"

namespace forms {

// A BMP file (BITMAPCOREHEADER or the BITMAPINFOHEADER family; 1, 4, 8, 16, 24 or 32 bits a
// pixel; uncompressed, RLE8, RLE4 or bit fields) as a bitmap of 0x00BBGGRR pixels, read from
// the start of `in`, whose header was checked (ReadPictureHeader). Raises 481 "Invalid
// picture" naming `name` and why.
gdi::HBITMAP DecodeBmp(PictureStream& in, std::string_view name);

// The image of an ICO or CUR file that a picture shows: the first with the most colours, its
// colours (1, 4, 8, 24 or 32 bits, uncompressed) under its AND mask, as an icon. Where a 32-bit
// image has any alpha of its own, that alpha is kept, otherwise the mask decides. Raises 481 as
// DecodeBmp.
gdi::HICON DecodeIcon(std::span<const std::uint8_t> file, std::string_view name);

}  // namespace forms
