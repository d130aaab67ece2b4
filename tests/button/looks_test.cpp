// The looks' rows, column by column: what Resize and MakeRegion take from them (the focus
// rectangle column is checked by its pixels in styles_test).
#include "button/paint/styles.h"

#include <vector>

#include "tests/button/button_fixture.h"
#include "tests/support/pictures.h"

namespace vemo {
namespace {

using Rows = std::vector<std::string>;

class LooksTest : public test::ButtonFixture {};

TEST_F(LooksTest, FocusInsetAndWindowShapeByType) {
  using enum WindowShape;
  const struct {
    std::int32_t type;
    std::int32_t inset, offset;
    WindowShape shape;
  } rows[] = {
      {-1, 4, 0, Rectangle},       {0, 4, 0, Rectangle},      {1, 4, 0, CornerPixelsCut},
      {2, 4, 0, Rectangle},        {3, 4, 0, CornersRounded}, {4, 4, 0, CornersRounded},
      {5, 4, 0, TwoCornersCut},    {6, 4, 0, Rectangle},      {7, 3, 0, Rectangle},
      {8, 3, 0, Rectangle},        {9, 3, 0, Rectangle},      {10, 3, 0, Rectangle},
      {11, 3, 0, Rectangle},       {12, 3, 0, Rectangle},     {13, 3, 0, Ellipse},
      {14, 5, 1, CornerPixelsCut}, {15, 4, 0, Rectangle},
  };
  for (const auto& r : rows) {
    const Look& look = LookOf(r.type);
    EXPECT_EQ(look.focusInset, r.inset) << r.type;
    EXPECT_EQ(look.focusOffset, r.offset) << r.type;
    EXPECT_EQ(look.shape, r.shape) << r.type;
  }
}

TEST_F(LooksTest, EachShapeCutsItsOwnPixels) {
  VemoXPButton& b = Host(11, 5);
  const std::string full = "###########";
  const struct {
    std::int32_t type;  // one look of each shape
    Rows region;
  } cases[] = {
      {2, {full, full, full, full, full}},                                      // rectangle
      {1, {".#########.", full, full, full, ".#########."}},                    // corner pixels
      {5, {"##########.", full, full, full, ".##########"}},                    // two corners
      {3, {"..#######..", ".#########.", full, ".#########.", "..#######.."}},  // rounded
      {13, {"..#######..", full, full, full, "..#######.."}},                   // ellipse
  };
  for (const auto& c : cases) {
    b.SetButtonType(c.type);
    EXPECT_EQ(support::RegionPicture(site_->Region(), 11, 5), c.region) << c.type;
  }
}

}  // namespace
}  // namespace vemo
