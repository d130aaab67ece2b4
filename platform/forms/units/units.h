// Units of the runtime: 96 dots per inch, 15 twips per pixel, HIMETRIC = pixels x 2540 / 96.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace forms {

constexpr int kTwipsPerPixel = 15;
constexpr int kDotsPerInch = 96;

// The scale modes that ScaleX/ScaleY convert between.
enum class ScaleMode : int { Twips = 1, Points = 2, Pixels = 3, Himetric = 8 };

// The largest surface a window gets, as the raster layer's largest bitmap. A size from outside
// beyond it is refused where it enters (form files); one that reaches a surface anyway is cut.
inline constexpr std::int32_t kMaxSurfaceSide = 32768;
inline constexpr std::int64_t kMaxSurfacePixels = std::int64_t{1} << 26;

// `width` x `height` logical pixels (each at least 0) cut to what a surface of `scale` device
// pixels a logical one may have: each side, then the rows.
inline void LimitSurface(std::int32_t* width, std::int32_t* height, std::int32_t scale = 1) {
  const std::int32_t side = kMaxSurfaceSide / std::max(scale, 1);
  *width = std::clamp(*width, 0, side);
  *height = std::clamp(*height, 0, side);
  const std::int64_t pixels = kMaxSurfacePixels / (std::int64_t{scale} * scale);
  if (*width > 0 && std::int64_t{*width} * *height > pixels) {
    *height = static_cast<std::int32_t>(pixels / *width);
  }
}

// A position in twips to the nearest pixel, halves up (a control edge at 190 twips is pixel 13).
// Beyond the 32-bit range it stops at the ends (not a number: 0).
inline std::int32_t TwipsToPixels(double twips) {
  const double pixels = twips / kTwipsPerPixel + 0.5;
  // Within the range (one test, which not a number fails too) the floor is the truncation, one
  // less for a negative fraction, found without a branch.
  if (std::fabs(pixels) < 2147483648.0) {
    const auto truncated = static_cast<std::int32_t>(pixels);
    return truncated - (static_cast<double>(truncated) > pixels ? 1 : 0);
  }
  if (pixels != pixels) return 0;
  return pixels < 0 ? std::numeric_limits<std::int32_t>::min()
                    : std::numeric_limits<std::int32_t>::max();
}
inline double PixelsToTwips(double pixels) {
  return pixels * kTwipsPerPixel;
}
inline double PixelsToHimetric(double pixels) {
  return pixels * 2540.0 / kDotsPerInch;
}

// `value` in `from` units expressed in `to` units.
double ConvertScale(double value, ScaleMode from, ScaleMode to);

}  // namespace forms
