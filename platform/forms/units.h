// Units of the runtime: 96 dots per inch, 15 twips per pixel, HIMETRIC = pixels x 2540 / 96.
#pragma once

#include <cmath>
#include <cstdint>

namespace forms {

constexpr int kTwipsPerPixel = 15;
constexpr int kDotsPerInch = 96;

// The scale modes that ScaleX/ScaleY convert between.
enum class ScaleMode : int { Twips = 1, Points = 2, Pixels = 3, Himetric = 8 };

// A position in twips to the nearest pixel, halves up (a control edge at 190 twips is pixel 13).
inline std::int32_t TwipsToPixels(double twips) {
  return static_cast<std::int32_t>(std::floor(twips / kTwipsPerPixel + 0.5));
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
