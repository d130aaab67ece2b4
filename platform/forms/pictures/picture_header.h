// What a picture file's header says about it, read before anything is decoded, so that a file
// claiming more pixels than a picture may have is refused before its pixels are allocated.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/forms/pictures/picture_stream.h"

namespace forms {

inline constexpr std::int64_t kMaxPictureSide = 16384;
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{64} << 20;

enum class PictureKind : std::uint8_t { Bmp, Ico, Cur, Png, Jpeg };

struct PictureHeader {
  PictureKind kind = PictureKind::Bmp;
  std::int64_t width = 0, height = 0;
};

// Reads the header at the start of `in` (left at the start again). Raises 481 "Invalid
// picture" naming `name` and why: not one of the kinds read, a header cut short, no pixels, or
// more than kMaxPictureSide a side or kMaxPicturePixels in all.
PictureHeader ReadPictureHeader(PictureStream& in, std::string_view name);

}  // namespace forms
