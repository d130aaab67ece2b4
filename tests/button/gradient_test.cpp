#include <gtest/gtest.h>

#include <vector>

#include "button/paint/gradient.h"

namespace vemo {
namespace {

std::vector<std::int32_t> Amounts(std::int32_t span, std::int32_t height, std::int32_t rows) {
  std::vector<std::int32_t> out;
  for (std::int32_t i = 1; i <= rows; ++i) out.push_back(GradientAmount(span, height, i));
  return out;
}

TEST(GradientAmount, SinglePrecisionStepHalvesToEven) {
  std::vector<std::int32_t> oneEach;
  for (std::int32_t i = 1; i <= 24; ++i) oneEach.push_back(-i);
  EXPECT_EQ(Amounts(25, 25, 24), oneEach);
  EXPECT_EQ(Amounts(25, 16, 8), (std::vector<std::int32_t>{-2, -3, -5, -6, -8, -9, -11, -12}));
  EXPECT_EQ(Amounts(25, 50, 6), (std::vector<std::int32_t>{0, -1, -2, -2, -2, -3}));
  const std::vector<std::int32_t> tall = Amounts(58, 17, 17);
  EXPECT_EQ(std::vector<std::int32_t>(tall.begin(), tall.begin() + 4),
            (std::vector<std::int32_t>{-3, -7, -10, -14}));
  EXPECT_EQ(tall.back(), -58);
}

}  // namespace
}  // namespace vemo
