// Runs and blocks of 32-bit pixels set to one value: the innermost loop of every fill, clear and
// straight line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cwchar>

namespace gdi {

// `count` pixels from `p` set to `pixel`. A short run (a line's width, a frame's side) is stored
// pixel by pixel; a longer one goes to the C library's wide-character fill, which picks the
// widest stores the processor has at run time (wchar_t is 32 bits here: the same pattern).
inline void FillPixels(std::uint32_t* p, std::size_t count, std::uint32_t pixel) {
  static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
  constexpr std::size_t kShortRun = 8;
  if (count < kShortRun) {
    for (std::size_t i = 0; i < count; ++i) p[i] = pixel;
    return;
  }
  std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(pixel), count);
}

// `rows` rows of `count` pixels, `stride` pixels apart, from `p`: one run when the rows touch,
// one store a row for a column (a vertical line, a frame's side).
inline void FillPixelBlock(std::uint32_t* p, std::size_t count, std::int32_t rows,
                           std::int32_t stride, std::uint32_t pixel) {
  if (rows <= 0) return;
  if (count == static_cast<std::size_t>(stride)) {
    FillPixels(p, count * static_cast<std::size_t>(rows), pixel);
  } else if (count == 1) {
    for (; rows > 0; --rows, p += stride) *p = pixel;
  } else {
    for (; rows > 0; --rows, p += stride) FillPixels(p, count, pixel);
  }
}

}  // namespace gdi
