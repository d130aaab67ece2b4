#include "button/paint/primitives.h"

#include <gtest/gtest.h>

#include "tests/button/canvas.h"

namespace vemo {
namespace {

using test::Canvas;
using Rows = std::vector<std::string>;

constexpr gdi::COLORREF kWhite = 0xFFFFFF;
constexpr gdi::COLORREF kA = 0x0000AA, kB = 0x00BB00, kC = 0xCC0000, kD = 0x00DDDD;
const std::map<gdi::COLORREF, char> kLegend = {
    {kWhite, '.'}, {kA, 'A'}, {kB, 'B'}, {kC, 'c'}, {kD, 'd'}};

TEST(DrawFrame, TwoRingsOnTheEdge) {
  Canvas canvas(10, 7);
  DrawFrame(canvas.dc(), 10, 7, kA, kB, kC, kD, 0, false);
  EXPECT_EQ(canvas.Picture(kLegend), (Rows{
                                         "AAAAAAAAAB",
                                         "AcccccccdB",
                                         "Ac......dB",
                                         "Ac......dB",
                                         "Ac......dB",
                                         "AddddddddB",
                                         "BBBBBBBBBB",
                                     }));
}

TEST(DrawFrame, InsetLeavesTheOutermostRing) {
  Canvas canvas(10, 7);
  DrawFrame(canvas.dc(), 10, 7, kA, kB, kC, kD, -1, false);
  EXPECT_EQ(canvas.Picture(kLegend), (Rows{
                                         "..........",
                                         ".AAAAAAAB.",
                                         ".AcccccdB.",
                                         ".Ac....dB.",
                                         ".AddddddB.",
                                         ".BBBBBBBB.",
                                         "..........",
                                     }));
}

TEST(DrawFrame, OuterOnly) {
  Canvas canvas(10, 7);
  DrawFrame(canvas.dc(), 10, 7, kA, kB, kC, kD, 0, true);
  EXPECT_EQ(canvas.Picture(kLegend), (Rows{
                                         "AAAAAAAAAB",
                                         "A........B",
                                         "A........B",
                                         "A........B",
                                         "A........B",
                                         "A........B",
                                         "BBBBBBBBBB",
                                     }));
}

TEST(DrawRect, FrameAndFillOnTheHalfOpenRectangle) {
  Canvas frame(20, 10);
  DrawRect(frame.dc(), 1, 2, 18, 6, kA, true);
  EXPECT_EQ(frame.Picture(kLegend), (Rows{
                                        "....................",
                                        "....................",
                                        ".AAAAAAAAAAAAAAAAAA.",
                                        ".A................A.",
                                        ".A................A.",
                                        ".A................A.",
                                        ".A................A.",
                                        ".AAAAAAAAAAAAAAAAAA.",
                                        "....................",
                                        "....................",
                                    }));
  Canvas fill(4, 3);
  DrawRect(fill.dc(), 1, 1, 2, 1, kB, false);
  EXPECT_EQ(fill.Picture(kLegend), (Rows{"....", ".BB.", "...."}));
}

TEST(DrawRect, EmptyAndHugeRectangles) {
  Canvas canvas(4, 3);
  DrawRect(canvas.dc(), 1, 1, 0, 2, kA, false);
  DrawRect(canvas.dc(), 1, 1, 2, -1, kA, true);
  EXPECT_EQ(canvas.Picture(kLegend), (Rows{"....", "....", "...."}));
  DrawRect(canvas.dc(), 2, 0, 0x7FFFFFFF, 0x7FFFFFFF, kA, false);  // no overflow, clipped
  EXPECT_EQ(canvas.Picture(kLegend), (Rows{"..AA", "..AA", "..AA"}));
}

TEST(DrawLine, EndPixelLeftOut) {
  Canvas canvas(5, 4);
  DrawLine(canvas.dc(), 0, 1, 5, 1, kA);  // the whole row
  DrawLine(canvas.dc(), 3, 3, 1, 3, kB);  // right to left: 2..3
  DrawLine(canvas.dc(), 4, 2, 4, 2, kC);  // a point: nothing
  DrawLine(canvas.dc(), 0, 4, 5, 4, kD);  // below the surface
  EXPECT_EQ(canvas.Picture(kLegend), (Rows{".....", "AAAAA", ".....", "..BB."}));
}

TEST(PutPixel, OnAndOffTheSurface) {
  Canvas canvas(3, 2);
  PutPixel(canvas.dc(), 2, 1, kA);
  PutPixel(canvas.dc(), 3, 1, kA);
  PutPixel(canvas.dc(), -1, 0, kA);
  EXPECT_EQ(canvas.Picture(kLegend), (Rows{"...", "..A"}));
}

TEST(DrawFocus, OnlyWithFocusAndShowFocusRect) {
  for (const bool show : {false, true}) {
    for (const bool focus : {false, true}) {
      Canvas canvas(6, 5);
      gdi::SetTextColor(canvas.dc(), kB);
      ButtonState s;
      s.showFocusRect = show;
      s.hasFocus = focus;
      s.clrText = kA;
      s.rcFocus = {1, 1, 5, 4};
      DrawFocus(canvas.dc(), ButtonPaint(s));
      const bool drawn = show && focus;
      EXPECT_EQ(gdi::GetTextColor(canvas.dc()), drawn ? kA : kB);
      EXPECT_EQ(canvas.At(1, 1) != kWhite, drawn) << show << focus;
      if (drawn) {
        DrawFocus(canvas.dc(), ButtonPaint(s));  // twice restores every pixel
        EXPECT_EQ(canvas.Picture(kLegend),
                  (Rows{"......", "......", "......", "......", "......"}));
      }
    }
  }
}

TEST(DrawEllipse, FillsInsideTheRectangle) {
  Canvas canvas(12, 8);
  DrawEllipse(canvas.dc(), 0, 0, 12, 8, kA, kB);
  EXPECT_EQ(canvas.At(6, 4), kB);
  EXPECT_EQ(canvas.At(0, 0), kWhite);
  EXPECT_EQ(canvas.At(11, 7), kWhite);
}

TEST(Primitives, LeaveThePenAndBrushAndNoObjects) {
  Canvas canvas(10, 7);
  const gdi::HGDIOBJ pen = gdi::SelectObject(canvas.dc(), gdi::GetStockObject(gdi::BLACK_PEN));
  const gdi::HGDIOBJ brush = gdi::SelectObject(canvas.dc(), gdi::GetStockObject(gdi::WHITE_BRUSH));
  const std::vector<int> before = support::LiveObjectCounts();
  ButtonState s;
  s.showFocusRect = s.hasFocus = true;
  s.rcFocus = {1, 1, 9, 6};
  DrawRect(canvas.dc(), 0, 0, 10, 7, kA, false);
  DrawRect(canvas.dc(), 0, 0, 10, 7, kA, true);
  DrawEllipse(canvas.dc(), 0, 0, 10, 7, kA, kB);
  DrawLine(canvas.dc(), 0, 0, 9, 6, kC);
  DrawFrame(canvas.dc(), 10, 7, kA, kB, kC, kD, 0, false);
  DrawFrame(canvas.dc(), 10, 7, kA, kB, kC, kD, -1, true);
  PutPixel(canvas.dc(), 1, 1, kD);
  DrawFocus(canvas.dc(), ButtonPaint(s));
  EXPECT_EQ(support::LiveObjectCounts(), before);
  EXPECT_EQ(gdi::SelectObject(canvas.dc(), pen), gdi::GetStockObject(gdi::BLACK_PEN));
  EXPECT_EQ(gdi::SelectObject(canvas.dc(), brush), gdi::GetStockObject(gdi::WHITE_BRUSH));
}

}  // namespace
}  // namespace vemo
