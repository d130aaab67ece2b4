// The gallery's cells: the transparent look, loaded as from a form, shows what is behind it.
#include <gtest/gtest.h>

#include "button/button_type.h"
#include "tools/common/gallery_look.h"

namespace vemo::test {
namespace {

using tools::gallery::Look;
using tools::gallery::Setting;

gdi::COLORREF PixelOf(const Look& cell, int x, int y) {
  const gdi::PixelSurface image = cell.Button().SurfaceImage();
  return image.pixels[static_cast<std::size_t>(y) * image.stride + x] & 0xFFFFFF;
}

TEST(GalleryLook, TheTransparentLookShowsItsParentWhenLoaded) {
  Setting behind;
  behind.parentColor = 0x336699;
  const Look written(TypeTransparent, 1, 0, 1, behind);
  EXPECT_EQ(PixelOf(written, 2, 2), 0xD8E9ECu) << "written once shown: no store, the face";
  behind.loaded = true;
  const Look loaded(TypeTransparent, 1, 0, 1, behind);
  EXPECT_EQ(PixelOf(loaded, 2, 2), 0x336699u);
  EXPECT_EQ(loaded.Button().Caption(), "Type 11");

  std::vector<std::uint32_t> stripes(200 * 60, 0x0000FF);
  behind.parentPicture =
      forms::Picture::FromBitmap(gdi::CreateBitmap(200, 60, 1, 32, stripes.data()));
  const Look onPicture(TypeTransparent, 1, 0, 1, behind);
  EXPECT_EQ(PixelOf(onPicture, 2, 2), 0x0000FFu);
}

}  // namespace
}  // namespace vemo::test
