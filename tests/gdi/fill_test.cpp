// FillRect, FrameRect, SetPixelV/GetPixel and DrawFocusRect on a small surface.
#include <algorithm>
#include <climits>
#include <vector>

#include "tests/gdi/canvas.h"

namespace gdi::testing {
namespace {

struct RectCase {
  const char* name;
  RECT rect;
  std::string fill;   // picture after FillRect on a 6 x 4 canvas
  std::string frame;  // picture after FrameRect
};

TEST(FillRectTest, HalfOpenRectangles) {
  const RectCase cases[] = {
      {"inner",
       {1, 1, 4, 3},
       Rows({"......", ".RRR..", ".RRR..", "......"}),
       Rows({"......", ".RRR..", ".RRR..", "......"})},
      {"whole",
       {0, 0, 6, 4},
       Rows({"RRRRRR", "RRRRRR", "RRRRRR", "RRRRRR"}),
       Rows({"RRRRRR", "R....R", "R....R", "RRRRRR"})},
      {"one column",
       {2, 0, 3, 4},
       Rows({"..R...", "..R...", "..R...", "..R..."}),
       Rows({"..R...", "..R...", "..R...", "..R..."})},
      {"one row",
       {1, 2, 5, 3},
       Rows({"......", "......", ".RRRR.", "......"}),
       Rows({"......", "......", ".RRRR.", "......"})},
      {"partly outside",
       {-2, -1, 2, 2},
       Rows({"RR....", "RR....", "......", "......"}),
       Rows({".R....", "RR....", "......", "......"})},
      {"empty",
       {2, 2, 2, 4},
       Rows({"......", "......", "......", "......"}),
       Rows({"......", "......", "......", "......"})},
      {"negative width",
       {4, 0, 1, 3},
       Rows({"......", "......", "......", "......"}),
       Rows({"......", "......", "......", "......"})},
      {"negative height",
       {0, 3, 6, 1},
       Rows({"......", "......", "......", "......"}),
       Rows({"......", "......", "......", "......"})},
      {"near the 32-bit limits",
       {INT_MIN, INT_MIN, INT_MAX, 1},
       Rows({"RRRRRR", "......", "......", "......"}),
       Rows({"RRRRRR", "......", "......", "......"})},
      {"far outside",
       {INT_MAX - 3, INT_MAX - 3, INT_MAX, INT_MAX},
       Rows({"......", "......", "......", "......"}),
       Rows({"......", "......", "......", "......"})},
  };
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    HBRUSH red = CreateSolidBrush(kRed);
    {
      Canvas canvas(6, 4);
      EXPECT_TRUE(FillRect(canvas.dc(), &c.rect, red));
      EXPECT_EQ(canvas.Picture(), c.fill);
    }
    {
      Canvas canvas(6, 4);
      EXPECT_TRUE(FrameRect(canvas.dc(), &c.rect, red));
      EXPECT_EQ(canvas.Picture(), c.frame);
    }
    DeleteObject(red);
  }
}

TEST(FillRectTest, FrameOnALargerControlOutlinesTheInside) {
  Canvas canvas(20, 10);
  HBRUSH red = CreateSolidBrush(kRed);
  const RECT r{1, 2, 19, 8};
  FrameRect(canvas.dc(), &r, red);
  DeleteObject(red);
  EXPECT_EQ(canvas.Picture(), Rows({
                                  "....................",
                                  "....................",
                                  ".RRRRRRRRRRRRRRRRRR.",
                                  ".R................R.",
                                  ".R................R.",
                                  ".R................R.",
                                  ".R................R.",
                                  ".RRRRRRRRRRRRRRRRRR.",
                                  "....................",
                                  "....................",
                              }));
}

TEST(FillRectTest, ViewportAndClipRegion) {
  Canvas canvas(6, 4);
  SetViewportOrgEx(canvas.dc(), 2, 1, nullptr);
  // The clip is in surface coordinates; the viewport moves only the drawing.
  HRGN clip = CreateRectRgn(0, 0, 4, 4);
  HRGN hole = CreateRectRgn(2, 2, 3, 3);
  CombineRgn(clip, clip, hole, RGN_DIFF);
  EXPECT_EQ(SelectClipRgn(canvas.dc(), clip), COMPLEXREGION);
  DeleteObject(clip);  // the DC keeps its own copy
  DeleteObject(hole);
  Fill(canvas.dc(), {-1, 0, 3, 3}, kRed);
  EXPECT_EQ(canvas.Picture(), Rows({"......", ".RRR..", ".R.R..", ".RRR.."}));
  EXPECT_EQ(GetPixel(canvas.dc(), 0, 1), CLR_INVALID);  // surface (2, 2): outside the clip
  EXPECT_EQ(GetPixel(canvas.dc(), -1, 0), kRed);
  SelectClipRgn(canvas.dc(), HRGN{});
  Fill(canvas.dc(), {0, 1, 1, 2}, kGreen);
  EXPECT_EQ(canvas.Picture(), Rows({"......", ".RRR..", ".RGR..", ".RRR.."}));
}

TEST(FillRectTest, RowsLongerThanTheSurfaceKeepTheirPadding) {
  // A 3 x 2 surface inside rows of 4 pixels: the fourth column is not the surface's.
  constexpr std::uint32_t pad = 0xABCDEF;
  std::vector<std::uint32_t> pixels(8, pad);
  HDC dc = CreateSurfaceDC({pixels.data(), 3, 2, 4});
  Fill(dc, {-5, -5, 50, 50}, kRed);
  Line(dc, -1, 1, 9, 1, kBlue);
  SetPixelV(dc, 3, 0, kGreen);
  const RECT r{0, 0, 9, 9};
  DrawFocusRect(dc, &r);
  EXPECT_EQ(pixels[3], pad);
  EXPECT_EQ(pixels[7], pad);
  EXPECT_EQ(pixels[4], kBlue);
  DeleteDC(dc);
}

TEST(FillRectTest, RunsOfEveryLengthFillExactlyTheirPixels) {
  // Short runs, long ones, whole rows and rows with padding between them take different paths.
  for (const int stride : {40, 44}) {
    std::vector<std::uint32_t> pixels(stride * 3, kBack);
    HDC dc = CreateSurfaceDC({pixels.data(), 40, 3, stride});
    for (int left = 0; left < 4; ++left) {
      for (int width = 0; width <= 36; ++width) {
        std::fill(pixels.begin(), pixels.end(), kBack);
        Fill(dc, {left, 1, left + width, 2}, kRed);
        for (int i = 0; i < stride * 3; ++i) {
          const bool inside = i / stride == 1 && i % stride >= left && i % stride < left + width;
          ASSERT_EQ(pixels[i], inside ? kRed : kBack)
              << "stride " << stride << ", run " << left << "+" << width << ", pixel " << i;
        }
      }
    }
    Fill(dc, {0, 0, 40, 3}, kGreen);
    for (int i = 0; i < stride * 3; ++i) {
      ASSERT_EQ(pixels[i], i % stride < 40 ? kGreen : kBack) << "stride " << stride << ", " << i;
    }
    DeleteDC(dc);
  }
}

TEST(FillRectTest, NullBrushBadHandlesAndNullRect) {
  Canvas canvas(3, 3);
  const RECT r{0, 0, 3, 3};
  EXPECT_TRUE(FillRect(canvas.dc(), &r, HBRUSH{GetStockObject(NULL_BRUSH).value}));
  EXPECT_FALSE(FillRect(canvas.dc(), nullptr, HBRUSH{GetStockObject(BLACK_BRUSH).value}));
  EXPECT_FALSE(FillRect(canvas.dc(), &r, HBRUSH{}));
  EXPECT_FALSE(FillRect(canvas.dc(), &r, HBRUSH{GetStockObject(BLACK_PEN).value}));  // a pen
  EXPECT_FALSE(FillRect(HDC{}, &r, HBRUSH{GetStockObject(BLACK_BRUSH).value}));
  HBRUSH gone = CreateSolidBrush(kRed);
  DeleteObject(gone);
  EXPECT_FALSE(FillRect(canvas.dc(), &r, gone));
  EXPECT_FALSE(FrameRect(canvas.dc(), &r, gone));
  EXPECT_EQ(canvas.Picture(), Rows({"...", "...", "..."}));
}

TEST(PixelTest, SetAndGetWithinTheSurface) {
  Canvas canvas(3, 2);
  EXPECT_TRUE(SetPixelV(canvas.dc(), 2, 1, kBlue));
  EXPECT_TRUE(SetPixelV(canvas.dc(), 3, 0, kBlue));  // clipped away
  EXPECT_TRUE(SetPixelV(canvas.dc(), INT_MIN, INT_MAX, kBlue));
  SetPixelV(canvas.dc(), 0, 0, 0xFF0000FF);  // the top byte never reaches the surface
  EXPECT_EQ(canvas.Picture(), Rows({"R..", "..B"}));
  EXPECT_EQ(GetPixel(canvas.dc(), 2, 1), kBlue);
  EXPECT_EQ(GetPixel(canvas.dc(), 3, 1), CLR_INVALID);
  EXPECT_EQ(GetPixel(canvas.dc(), -1, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(HDC{}, 0, 0), CLR_INVALID);
}

TEST(FocusRectTest, DotsWhereXPlusYIsEvenAndTwiceRestores) {
  Canvas canvas(7, 5);
  Fill(canvas.dc(), {0, 0, 7, 5}, kBack);
  SetTextColor(canvas.dc(), RGB(0, 0, 0));
  SetBkColor(canvas.dc(), RGB(255, 255, 255));
  const RECT r{1, 0, 6, 5};
  ASSERT_TRUE(DrawFocusRect(canvas.dc(), &r));
  const COLORREF dot = kBack ^ 0xFFFFFF;
  EXPECT_EQ(canvas.Picture({{dot, 'x'}}), Rows({
                                              "..x.x..",
                                              ".x...x.",
                                              ".......",
                                              ".x...x.",
                                              "..x.x..",
                                          }));
  DrawFocusRect(canvas.dc(), &r);
  EXPECT_EQ(canvas.Picture(), Rows({".......", ".......", ".......", ".......", "......."}));
}

TEST(FocusRectTest, EveryShapeIsRestoredByASecondDraw) {
  // Narrow rectangles have rows and columns in common; each pixel must flip once, not twice.
  const RECT rects[] = {{1, 1, 2, 2}, {0, 0, 1, 5},   {0, 2, 6, 3}, {1, 1, 3, 3},
                        {0, 0, 6, 5}, {-3, -3, 9, 9}, {4, 4, 1, 1}};
  const int flipped[] = {1, 3, 3, 2, 9, 0, 0};
  for (std::size_t i = 0; i < std::size(rects); ++i) {
    SCOPED_TRACE(i);
    Canvas canvas(6, 5);
    DrawFocusRect(canvas.dc(), &rects[i]);
    int changed = 0;
    for (std::uint32_t p : canvas.pixels()) changed += p != kBack;
    EXPECT_EQ(changed, flipped[i]);
    DrawFocusRect(canvas.dc(), &rects[i]);
    for (std::uint32_t p : canvas.pixels()) ASSERT_EQ(p, kBack);
  }
  EXPECT_FALSE(DrawFocusRect(HDC{}, &rects[0]));
}

TEST(FocusRectTest, ViewportKeepsTheSurfaceParity) {
  // The dots follow surface coordinates, so a control drawn at an odd offset shows the same
  // pattern as the surface around it.
  Canvas canvas(4, 3);
  SetViewportOrgEx(canvas.dc(), 1, 0, nullptr);
  const RECT r{0, 0, 3, 3};
  DrawFocusRect(canvas.dc(), &r);
  const COLORREF dot = kBack ^ GetTextColor(canvas.dc()) ^ GetBkColor(canvas.dc());
  EXPECT_EQ(canvas.Picture({{dot, 'x'}}), Rows({"..x.", ".x.x", "..x."}));
}

}  // namespace
}  // namespace gdi::testing
