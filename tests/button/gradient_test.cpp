#include <gtest/gtest.h>

#include <vector>

#include "button/paint/color.h"
#include "button/paint/gradient.h"

#include "tests/button/canvas.h"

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

TEST(FillGradient, RowsInBothDirections) {
  constexpr gdi::COLORREF kBase = 0x808080, kUntouched = 0x123456;
  // The base 1, 2, 3 and 4 darker, blue in proportion to itself (truncated toward zero).
  constexpr gdi::COLORREF k1 = 0x807F7F, k2 = 0x7F7E7E, k3 = 0x7E7D7D, k4 = 0x7E7C7C;
  const struct {
    GradientDirection direction;
    std::vector<gdi::COLORREF> rows;
  } cases[] = {
      {GradientDirection::TopToBottom, {kUntouched, k1, k2, k3}},
      {GradientDirection::BottomToTop, {k4, k3, k2, k1}},
  };
  for (const auto& c : cases) {
    test::Canvas canvas(3, 4, kUntouched);
    FillGradient(canvas.dc(), 3, 4, kBase, 4, true, false, c.direction);
    std::vector<gdi::COLORREF> rows;
    for (int y = 0; y < 4; ++y) {
      rows.push_back(canvas.At(0, y));
      EXPECT_EQ(canvas.At(2, y), canvas.At(0, y));  // whole rows
    }
    EXPECT_EQ(rows, c.rows);
  }
}

// The rows of each gradient are kept: a gradient that differs from the one before in any one of
// its inputs must get rows of its own, never the kept ones.
TEST(FillGradient, KeptRowsFollowEveryInput) {
  struct Inputs {
    gdi::COLORREF base;
    std::int32_t span, height;
    bool blueProportional, softBevel;
  };
  constexpr Inputs kFirst{0x80A0C0, 25, 6, true, false};
  const struct {
    const char* changed;
    Inputs next;
  } cases[] = {
      {"base colour", {0x80A0C1, 25, 6, true, false}},
      {"span", {0x80A0C0, 58, 6, true, false}},
      {"height", {0x80A0C0, 25, 5, true, false}},
      {"blue in proportion", {0x80A0C0, 25, 6, false, false}},
      {"soft bevel", {0x80A0C0, 25, 6, true, true}},
  };
  const auto paint = [](const Inputs& in) {
    test::Canvas canvas(2, in.height + 1, 0);
    FillGradient(canvas.dc(), 2, in.height + 1, in.base, in.span, in.blueProportional, in.softBevel,
                 GradientDirection::BottomToTop);
    std::vector<gdi::COLORREF> rows;
    for (int y = 0; y <= in.height; ++y) rows.push_back(canvas.At(1, y));
    return rows;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.changed);
    paint(kFirst);  // kept
    std::vector<gdi::COLORREF> want;
    const std::int32_t h = c.next.height + 1;
    for (std::int32_t i = h; i >= 1; --i) {
      want.push_back(ShiftColor(c.next.base, GradientAmount(c.next.span, h, i),
                                c.next.blueProportional, c.next.softBevel));
    }
    EXPECT_EQ(paint(c.next), want);
  }
}

}  // namespace
}  // namespace vemo
