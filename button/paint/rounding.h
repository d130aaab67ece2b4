// Rounding to the nearest integer with halves to the even neighbour, independent of the
// floating-point environment.
#pragma once

#include <cmath>
#include <cstdint>

namespace vemo {

inline std::int32_t RoundHalfEven(double v) {
  const double down = std::floor(v);
  const double fraction = v - down;
  double result = down;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(down, 2.0) != 0.0)) result = down + 1.0;
  return static_cast<std::int32_t>(result);
}

}  // namespace vemo
