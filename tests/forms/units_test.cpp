// Twips to pixels, and the pixel places that controls and forms keep for their hit tests.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/forms/controls/control.h"
#include "platform/forms/form.h"
#include "platform/forms/units/units.h"

namespace formstest {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(UnitsTest, TwipsToPixelsRoundsHalvesUpAndStopsAtTheEnds) {
  const struct {
    double twips;
    std::int32_t pixels;
  } cases[] = {
      {0, 0},
      {7.4, 0},
      {7.5, 1},  // half a pixel goes up
      {-7.5, 0},
      {-7.6, -1},
      {22.5, 2},
      {-22.5, -1},
      {190, 13},
      {-190, -13},
      {2147483647.0 * forms::kTwipsPerPixel, kMax},
      {2147483647.5 * forms::kTwipsPerPixel, kMax},  // rounds to 2^31: one past the end
      {-2147483648.0 * forms::kTwipsPerPixel, kMin},
      {-2147483648.5 * forms::kTwipsPerPixel, kMin},
      {1e300, kMax},
      {-1e300, kMin},
      {std::numeric_limits<double>::infinity(), kMax},
      {-std::numeric_limits<double>::infinity(), kMin},
      {std::nan(""), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(forms::TwipsToPixels(c.twips), c.pixels) << c.twips;
}

TEST(UnitsTest, AControlsPixelRectFollowsEveryMove) {
  forms::Label control("C");
  control.Move(150, 300, 1500, 450);
  EXPECT_EQ(control.PixelRect(), (gdi::RECT{10, 20, 110, 50}));
  control.SetLeft(-7.6f);
  EXPECT_EQ(control.PixelRect(), (gdi::RECT{-1, 20, 99, 50}));
  control.SetTop(0);
  control.SetWidth(30);
  control.SetHeight(-5);  // a negative size is none
  EXPECT_EQ(control.PixelRect(), (gdi::RECT{-1, 0, 1, 0}));
}

TEST(UnitsTest, AFormsPixelPlaceFollowsItsSizeAndPosition) {
  forms::Form form("Placed");
  EXPECT_EQ(form.ClientPixelWidth(), 320);
  EXPECT_EQ(form.ClientPixelHeight(), 240);
  form.SetClientSize(1507.5f, 450);
  form.SetLeft(300);
  form.SetTop(-150);
  EXPECT_EQ(form.ClientPixelWidth(), 101);
  EXPECT_EQ(form.ClientPixelHeight(), 30);
  EXPECT_EQ(form.ScreenPosition(), (gdi::POINT{20, -10}));
  form.DisplayMoved({7, 8});
  EXPECT_EQ(form.ScreenPosition(), (gdi::POINT{7, 8}));
}

}  // namespace
}  // namespace formstest
