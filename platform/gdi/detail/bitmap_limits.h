// The largest bitmap the layer makes: big enough for any window, small enough that a wrong size
// from a caller cannot exhaust memory.
#pragma once

#include <cstdint>

namespace gdi::detail {

constexpr std::int64_t kMaxBitmapSide = 1 << 15;
constexpr std::int64_t kMaxBitmapPixels = std::int64_t{1} << 26;

inline bool BitmapSizeOk(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
         width * height <= kMaxBitmapPixels;
}

}  // namespace gdi::detail
