// Blending coverage into pixels, and drawing texts too large for one cached mask.
#include <gtest/gtest.h>

#include "platform/gdi/text/raster.h"
#include "tests/gdi/text_fixture.h"

namespace gdi {
namespace {

using texttest::Font;
using texttest::TextCanvas;

std::uint32_t Expected(std::uint32_t fg, std::uint32_t bg, std::uint32_t a) {
  auto channel = [&](int shift) {
    const std::uint32_t f = (fg >> shift) & 0xFF, b = (bg >> shift) & 0xFF;
    return ((f * a + b * (255 - a) + 127) / 255) << shift;
  };
  return (bg & 0xFF000000u) | channel(0) | channel(8) | channel(16);
}

TEST(TextRaster, BlendIsExactPerChannelAndKeepsTheTopByte) {
  // Lengths cover whole groups of four pixels and the tails after them.
  const std::uint8_t coverage[] = {1, 255, 128, 64, 200, 7, 254, 99, 33, 250, 2};
  for (std::int32_t len = 1; len <= 11; ++len) {
    SCOPED_TRACE(len);
    text::CoverageMask mask;
    mask.width = len, mask.height = 1;
    mask.alpha.assign(coverage, coverage + len);
    std::vector<std::uint32_t> pixels(12);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      pixels[i] = 0xAB000000u | static_cast<std::uint32_t>(i * 0x0B1D2F);
    }
    const std::vector<std::uint32_t> before = pixels;
    const RECT all{0, 0, 12, 1};
    const COLORREF color = RGB(250, 3, 140);
    text::BlendMask(mask, {pixels.data(), 12, 1, 12}, 0, 0, color, {&all, 1}, nullptr);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const std::uint32_t want =
          i < static_cast<std::size_t>(len) ? Expected(color, before[i], coverage[i]) : before[i];
      EXPECT_EQ(pixels[i], want) << "pixel " << i;
    }
  }
}

TEST(TextRaster, BlendStaysInsideClipAndBound) {
  text::CoverageMask mask;
  mask.width = 6, mask.height = 3;
  mask.alpha.assign(18, 255);
  std::vector<std::uint32_t> pixels(8 * 5, 0);
  const RECT clip[] = {{0, 0, 3, 2}, {5, 2, 8, 5}};
  const RECT bound{0, 0, 7, 5};
  // The mask lands at (1, 1)-(7, 4).
  text::BlendMask(mask, {pixels.data(), 8, 5, 8}, 1, 1, 0xFFFFFF, clip, &bound);
  const char* expected[] = {
      "........", ".##.....", ".....##.", ".....##.", "........",
  };
  for (int y = 0; y < 5; ++y) {
    std::string row;
    for (int x = 0; x < 8; ++x) row += pixels[static_cast<std::size_t>(y * 8 + x)] ? '#' : '.';
    EXPECT_EQ(row, expected[y]) << "row " << y;
  }
}

TEST(TextRaster, HugeTextDrawsWhatCanBeSeen) {
  // At this size a mask of the whole line would take hundreds of megabytes.
  std::string text;
  for (int i = 0; i < 40; ++i) text += "Save ";
  TextCanvas whole(300, 300, Font("Tahoma", -1000));
  whole.Draw(text, {0, 0, INT32_MAX, INT32_MAX}, 0);
  EXPECT_GT(whole.Ink(), 1000);

  // The same text seen through a moved viewport shows the same pixels, moved.
  TextCanvas moved(300, 300, Font("Tahoma", -1000));
  SetViewportOrgEx(moved.dc, -100, -50, nullptr);
  moved.Draw(text, {0, 0, INT32_MAX, INT32_MAX}, 0);
  for (int y = 0; y < 250; ++y) {
    for (int x = 0; x < 200; ++x) {
      ASSERT_EQ(moved.At(x, y), whole.At(x + 100, y + 50)) << "x " << x << " y " << y;
    }
  }
}

TEST(TextRaster, HugeTextClipsAnUnderlineLevelWithTheSurface) {
  // Centred, the underlined first letter lies far left of the surface, level with it: its bar is
  // clipped away, so the pixels are those of the same text without the access key.
  TextCanvas keyed(97, 300, Font("Tahoma", -150));
  keyed.Draw("&Wabcdefghijklmnopqrstuvwxyz", {0, 0, 97, 300}, DT_CENTER | DT_SINGLELINE);
  TextCanvas plain(97, 300, Font("Tahoma", -150));
  plain.Draw("Wabcdefghijklmnopqrstuvwxyz", {0, 0, 97, 300},
             DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_GT(plain.Ink(), 0);
  EXPECT_EQ(keyed.pixels, plain.pixels);
}

TEST(TextRaster, ManyFontsStartTheCachesOverSafely) {
  TextCanvas first(60, 20, Font("Tahoma"));
  first.Draw("Save", {0, 0, 60, 20}, 0);
  const std::vector<std::uint32_t> reference = first.pixels;
  for (int size = 1; size <= 300; ++size) {
    TextCanvas other(20, 20, Font("DejaVu Sans", -size));
    other.Draw("a", {0, 0, 20, 20}, 0);
  }
  first.Clear();
  first.Draw("Save", {0, 0, 60, 20}, 0);
  EXPECT_EQ(first.pixels, reference);
}

}  // namespace
}  // namespace gdi
