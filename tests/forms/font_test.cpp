// The runtime's font object as the raster layer sees it: sizes at or below 0 draw nothing.
#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/controls/font.h"
#include "platform/gdi/gdi.h"

namespace {

// How many pixels of a white 60 x 20 surface a drawn "Hello" changes in the given size.
int InkedPixels(float points) {
  forms::FontPtr font = forms::Font::Create("Tahoma", points);
  std::vector<std::uint32_t> pixels(60 * 20, 0xFFFFFF);
  gdi::HDC dc = gdi::CreateSurfaceDC({pixels.data(), 60, 20, 60});
  gdi::HGDIOBJ old = gdi::SelectObject(dc, font->Handle());
  gdi::SetTextColor(dc, 0x000000);
  gdi::RECT rect{0, 0, 60, 20};
  gdi::DrawText(dc, "Hello", &rect, gdi::DT_SINGLELINE);
  gdi::SelectObject(dc, old);
  gdi::DeleteDC(dc);
  int inked = 0;
  for (std::uint32_t p : pixels) inked += p != 0xFFFFFF ? 1 : 0;
  return inked;
}

TEST(FontSize, AtOrBelowZeroDrawsNothing) {
  EXPECT_GT(InkedPixels(8.25f), 0);
  for (float points : {0.0f, -0.2f, -8.25f, 0.3f}) {
    EXPECT_EQ(InkedPixels(points), 0) << points << " pt";
  }
}

}  // namespace
