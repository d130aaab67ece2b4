// The looks' rows, column by column: what Resize and MakeRegion take from them (the focus
// rectangle column is checked by its pixels in styles_test).
#include "button/paint/styles.h"

#include <memory>
#include <set>
#include <vector>

#include "tests/button/button_fixture.h"
#include "tests/support/pictures.h"

namespace vemo {
namespace {

using Rows = std::vector<std::string>;

std::vector<std::uint32_t> Pixels(const VemoXPButton& b) {
  const gdi::PixelSurface image = b.SurfaceImage();
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) pixels.push_back(image.pixels[y * image.stride + x]);
  }
  return pixels;
}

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

// The traits a row gives beyond its painters and shape, each checked by what the control does:
// the parent's pixels stored for a look that shows them, a paint that changes when the container
// shows the control as its default button, and the bold font of a look designed bold.
TEST(LookTraits, EveryRowAgainstTheBehaviour) {
  const std::set<std::int32_t> capturesParent = {11}, showsDefault = {2, 3, 14},
                               boldWhileDesigning = {5};
  for (std::int32_t type = -1; type <= kLookCount; ++type) {
    SCOPED_TRACE(type);
    display::headless::Session session(1800.0f, 600.0f);
    forms::Form& form = session.Form();
    forms::PropertyBag stored;
    StoreValue(stored, MemberOf(Member::ButtonType), std::int64_t{type});
    StoreValue(stored, MemberOf(Member::Caption), std::string("Wg"));
    forms::UserControlSite& site = session.Host("VemoXPButton1", std::make_unique<VemoXPButton>(),
                                                150.0f, 150.0f, 1455.0f, 375.0f, &stored);
    auto& b = static_cast<VemoXPButton&>(site.Object());
    session.Show();
    form.SetFocusTo(nullptr);
    EXPECT_EQ(static_cast<bool>(b.State().bgDC), capturesParent.count(type) == 1);

    const std::vector<std::uint32_t> plain = Pixels(b);
    form.SetDefaultControl(&site);
    b.Refresh();
    EXPECT_EQ(Pixels(b) != plain, showsDefault.count(type) == 1);

    form.SetUserMode(false);
    b.SetFontBold(false);
    b.SetButtonType(type);
    EXPECT_EQ(b.FontBold(), boldWhileDesigning.count(type) == 1);
  }
}

}  // namespace
}  // namespace vemo
