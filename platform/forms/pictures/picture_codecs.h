// PNG and JPEG through their reference libraries: decoded straight into a bitmap of the raster
// layer (0x00BBGGRR, one copy of the pixels, allocated where the raster layer counts it), and
// PNG written from rows of the same pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/forms/pictures/picture_stream.h"
#include "platform/gdi/gdi.h"

namespace forms {

// Decode the file `in` holds (from its start), which its header said is of that kind; raise 481
// "Invalid picture" naming `name` and the decoder's reason.
gdi::HBITMAP DecodePng(PictureStream& in, std::string_view name);
gdi::HBITMAP DecodeJpeg(PictureStream& in, std::string_view name);

// An RGBA PNG of width x height pixels, row y's 0xAABBGGRR pixels written by `row(y, out)`.
// Empty when the encoder fails.
std::string EncodePng(int width, int height,
                      const std::function<void(int y, std::uint32_t* out)>& row);

}  // namespace forms
