// Coordinate arithmetic on values from outside (files, scripts, drags): sums and differences
// that would leave the 32-bit range stop at its ends instead of wrapping.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace gdi {

constexpr std::int32_t SaturateToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

constexpr std::int32_t AddSaturated(std::int32_t a, std::int32_t b) {
  return SaturateToInt32(std::int64_t{a} + b);
}

constexpr std::int32_t SubtractSaturated(std::int32_t a, std::int32_t b) {
  return SaturateToInt32(std::int64_t{a} - b);
}

}  // namespace gdi
