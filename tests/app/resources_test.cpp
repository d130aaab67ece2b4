#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/resources.h"
#include "platform/forms/pictures/picture.h"

namespace {

int Be16(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] << 8 | b[at + 1];
}
int Le16(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | b[at + 1] << 8;
}

// The built-in background: a progressive JPEG with full-resolution colour and an Adobe segment,
// one row taller than the client area.
TEST(Resources, BackgroundIsAProgressiveFullResolutionJpegWithAnAdobeSegment) {
  const auto jpeg = app::EmbeddedResource("background.jpg");
  ASSERT_GT(jpeg.size(), 4u);
  ASSERT_EQ(Be16(jpeg, 0), 0xFFD8);
  bool adobe = false;
  bool progressive = false;
  for (std::size_t at = 2; at + 4 <= jpeg.size() && !progressive;) {
    ASSERT_EQ(jpeg[at], 0xFF) << "marker expected at " << at;
    const int marker = jpeg[at + 1];
    const std::size_t length = static_cast<std::size_t>(Be16(jpeg, at + 2));
    ASSERT_LE(at + 2 + length, jpeg.size());
    if (marker == 0xEE) {
      adobe = std::string(jpeg.begin() + at + 4, jpeg.begin() + at + 9) == "Adobe";
    }
    EXPECT_NE(marker, 0xC0) << "baseline frame";
    if (marker == 0xC2) {
      progressive = true;
      EXPECT_EQ(Be16(jpeg, at + 5), 196);  // height
      EXPECT_EQ(Be16(jpeg, at + 7), 311);  // width
      ASSERT_EQ(jpeg[at + 9], 3);          // components
      for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(jpeg[at + 11 + 3 * c], 0x11) << "component " << c << " is subsampled";
      }
    }
    at += 2 + length;
  }
  EXPECT_TRUE(adobe);
  EXPECT_TRUE(progressive);
}

// The background the program starts with is stored decoded: the JPEG's pixels exactly as the
// decoder gives them, drawn as a photograph like the JPEG.
TEST(Resources, TheStoredBackgroundIsTheJpegAsDecoded) {
  const std::optional<app::DecodedPicture> stored = app::PredecodedPicture("background.jpg");
  ASSERT_TRUE(stored.has_value());
  const forms::PicturePtr jpeg =
      forms::LoadPictureFromMemory(app::EmbeddedResource("background.jpg"), "background.jpg");
  const gdi::PixelSurface decoded = gdi::GetBitmapSurface(jpeg->Bitmap());
  ASSERT_EQ(stored->width, decoded.width);
  ASSERT_EQ(stored->height, decoded.height);
  EXPECT_EQ(stored->photograph, jpeg->Photograph());
  for (int y = 0; y < decoded.height; ++y) {
    const std::span<const std::uint32_t> row(
        decoded.pixels + static_cast<std::size_t>(y) * decoded.stride,
        static_cast<std::size_t>(decoded.width));
    ASSERT_TRUE(std::equal(row.begin(), row.end(),
                           stored->pixels.begin() + static_cast<std::ptrdiff_t>(y) * decoded.width))
        << "row " << y;
  }
  EXPECT_FALSE(app::PredecodedPicture("icon.ico").has_value());
}

TEST(Resources, IconHoldsOne32By32SixteenColourImage) {
  const auto ico = app::EmbeddedResource("icon.ico");
  ASSERT_EQ(ico.size(), 766u);  // header, entry, bitmap header, palette, colour and mask rows
  EXPECT_EQ(Le16(ico, 2), 1);   // an icon
  EXPECT_EQ(Le16(ico, 4), 1);   // one image
  EXPECT_EQ(ico[6], 32);
  EXPECT_EQ(ico[7], 32);
  EXPECT_EQ(ico[8], 16);        // colours
  EXPECT_EQ(Le16(ico, 12), 4);  // bits per pixel
  EXPECT_EQ(Le16(ico, 22 + 14), 4);
}

}  // namespace
