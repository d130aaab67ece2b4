// Every look of the gallery at device scales 2 and 3: the 1x look in blocks, with a finer caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/common/gallery_look.h"

namespace vemo::test {
namespace {

using tools::gallery::Look;

struct Frame {
  std::vector<std::uint32_t> pixels;  // device pixels
  int width = 0, scale = 1;           // device width
  gdi::RECT caption;                  // where the caption is drawn, up or pressed; logical
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Frame Draw(int type, int scheme, int look, int scale) {
  const Look cell(type, scheme, look, scale);
  const gdi::PixelSurface image = cell.Button().SurfaceImage();
  const ButtonState& s = cell.Button().State();
  Frame frame{{}, image.width, scale, {}};
  gdi::UnionRect(&frame.caption, &s.rcCaption, &s.rcCaptionDown);
  // The bold caption of 14's default look (a focused button wears it) is laid out for the
  // regular font, and its glyphs reach past that rectangle.
  if (cell.Button().Ambient().displayAsDefault && type == 14) {
    gdi::InflateRect(&frame.caption, 4, 0);
  }
  for (int y = 0; y < image.height; ++y) {
    const std::uint32_t* row = image.pixels + static_cast<std::size_t>(y) * image.stride;
    frame.pixels.insert(frame.pixels.end(), row, row + image.width);
  }
  return frame;
}

bool Inside(const gdi::RECT& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

class ScaledLooks : public ::testing::TestWithParam<int> {};

TEST_P(ScaledLooks, BlockCentresAreTheOneTimesLookAndTheCaptionIsFiner) {
  const int scheme = GetParam();
  for (int type = 0; type < tools::gallery::kTypes; ++type) {
    for (int look = 0; look < static_cast<int>(tools::gallery::kLooks.size()); ++look) {
      const Frame one = Draw(type, scheme, look, 1);
      const int w = one.width, h = static_cast<int>(one.pixels.size()) / w;
      for (int scale : {2, 3}) {
        SCOPED_TRACE(::testing::Message()
                     << "type " << type << " " << tools::gallery::kLooks[look] << " at " << scale);
        const Frame scaled = Draw(type, scheme, look, scale);
        ASSERT_EQ(scaled.width, w * scale);
        ASSERT_EQ(scaled.caption, one.caption) << "the layout is logical";
        int captionBlocks = 0, mixedBlocks = 0;
        bool captionDrawn = false;  // some looks draw no caption
        for (int y = 0; y < h; ++y) {
          for (int x = 0; x < w; ++x) {
            const std::uint32_t centre = scaled.At(x * scale + scale / 2, y * scale + scale / 2);
            if (!Inside(one.caption, x, y)) {
              ASSERT_EQ(centre, one.At(x, y)) << "pixel " << x << "," << y;
              continue;
            }
            ++captionBlocks;
            captionDrawn =
                captionDrawn || one.At(x, y) != one.At(one.caption.left, one.caption.top);
            bool uniform = true;
            for (int k = 0; k < scale * scale; ++k) {
              uniform =
                  uniform && scaled.At(x * scale + k % scale, y * scale + k / scale) == centre;
            }
            mixedBlocks += !uniform;
          }
        }
        // Pixel doubling would leave every block uniform; glyph edges cross many of them.
        if (captionDrawn) {
          EXPECT_GE(mixedBlocks * 20, captionBlocks) << mixedBlocks << " of " << captionBlocks;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Schemes, ScaledLooks, ::testing::Range(1, tools::gallery::kSchemes + 1));

}  // namespace
}  // namespace vemo::test
