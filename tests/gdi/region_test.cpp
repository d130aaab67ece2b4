// Regions: pixel sets after cuts and combinations, and their band form.
#include <climits>
#include <set>

#include "tests/gdi/canvas.h"

namespace gdi::testing {
namespace {

// The region's pixels as a picture of w x h ('#' inside).
// The region's pixels, rows joined by newlines as Rows writes them.
std::string RegionPicture(HRGN rgn, int w, int h) {
  std::string out;
  for (const std::string& row : support::RegionPicture(rgn, w, h)) {
    out += (out.empty() ? "" : "\n") + row;
  }
  return out;
}

// Cuts one-pixel or wider rectangles out of a region, as the control's window shapes do.
void Cut(HRGN rgn, int l, int t, int r, int b) {
  HRGN cut = CreateRectRgn(l, t, r, b);
  CombineRgn(rgn, rgn, cut, RGN_DIFF);
  DeleteObject(cut);
}

TEST(RegionTest, RectangleMinusCornersPixelByPixel) {
  HRGN rgn = CreateRectRgn(0, 0, 10, 10);
  Cut(rgn, 0, 0, 1, 1);
  Cut(rgn, 9, 0, 10, 1);
  Cut(rgn, 0, 9, 1, 10);
  Cut(rgn, 9, 9, 10, 10);
  EXPECT_EQ(RegionPixelCount(rgn), 96);
  EXPECT_EQ(RegionPixels(rgn).size(), 96u);
  EXPECT_EQ(GetRegionRects(rgn), (std::vector<RECT>{{1, 0, 9, 1}, {0, 1, 10, 9}, {1, 9, 9, 10}}));
  RECT box;
  EXPECT_EQ(GetRgnBox(rgn, &box), COMPLEXREGION);
  EXPECT_EQ(box, (RECT{0, 0, 10, 10}));
  // Three pixels at each corner, the pairs cut as one rectangle.
  HRGN xp = CreateRectRgn(0, 0, 10, 10);
  Cut(xp, 0, 0, 2, 1);
  Cut(xp, 0, 1, 1, 2);
  Cut(xp, 8, 0, 10, 1);
  Cut(xp, 9, 1, 10, 2);
  Cut(xp, 0, 9, 2, 10);
  Cut(xp, 0, 8, 1, 9);
  Cut(xp, 8, 9, 10, 10);
  Cut(xp, 9, 8, 10, 9);
  EXPECT_EQ(RegionPixelCount(xp), 88);
  DeleteObject(rgn);
  DeleteObject(xp);
}

TEST(RegionTest, CombineModesGiveTheExpectedSets) {
  // a is columns 0..3 of rows 0..2, b is columns 2..5 of rows 1..3.
  struct Case {
    int mode;
    std::string picture;
    int result;
  };
  const Case cases[] = {
      {RGN_AND, Rows({"......", "..##..", "..##..", "......"}), SIMPLEREGION},
      {RGN_OR, Rows({"####..", "######", "######", "..####"}), COMPLEXREGION},
      {RGN_XOR, Rows({"####..", "##..##", "##..##", "..####"}), COMPLEXREGION},
      {RGN_DIFF, Rows({"####..", "##....", "##....", "......"}), COMPLEXREGION},
      {RGN_COPY, Rows({"####..", "####..", "####..", "......"}), SIMPLEREGION},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    HRGN a = CreateRectRgn(0, 0, 4, 3);
    HRGN b = CreateRectRgn(2, 1, 6, 4);
    HRGN dst = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(dst, a, b, c.mode), c.result);
    EXPECT_EQ(RegionPicture(dst, 6, 4), c.picture);
    // The destination may be a source.
    EXPECT_EQ(CombineRgn(a, a, b, c.mode), c.result);
    EXPECT_TRUE(EqualRgn(a, dst));
    DeleteObject(a);
    DeleteObject(b);
    DeleteObject(dst);
  }
}

TEST(RegionTest, TheBandFormIsCanonical) {
  // The same set built two ways has the same rectangles, so EqualRgn can compare lists.
  HRGN joined = CreateRectRgn(0, 0, 3, 2);
  HRGN lower = CreateRectRgn(0, 2, 3, 5);
  CombineRgn(joined, joined, lower, RGN_OR);
  HRGN whole = CreateRectRgn(0, 0, 3, 5);
  EXPECT_TRUE(EqualRgn(joined, whole));
  EXPECT_EQ(GetRegionRects(joined), (std::vector<RECT>{{0, 0, 3, 5}}));
  HRGN side = CreateRectRgn(3, 0, 5, 5);
  CombineRgn(joined, joined, side, RGN_OR);
  EXPECT_EQ(GetRegionRects(joined), (std::vector<RECT>{{0, 0, 5, 5}}));
  CombineRgn(joined, joined, whole, RGN_XOR);
  EXPECT_EQ(GetRegionRects(joined), (std::vector<RECT>{{3, 0, 5, 5}}));
  CombineRgn(joined, joined, joined, RGN_DIFF);
  RECT box{1, 1, 1, 1};
  EXPECT_EQ(GetRgnBox(joined, &box), NULLREGION);
  EXPECT_EQ(box, (RECT{}));
  for (HRGN r : {joined, lower, whole, side}) DeleteObject(r);
}

TEST(RegionTest, EllipticRegionHoldsTheFilledEllipse) {
  const RECT boxes[] = {{0, 0, 10, 10}, {0, 0, 9, 5}, {2, 1, 14, 8}, {0, 0, 1, 1}, {0, 0, 2, 7}};
  for (const RECT& b : boxes) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<int>{b.left, b.top, b.right, b.bottom}));
    Canvas canvas(16, 10);
    HBRUSH red = CreateSolidBrush(kRed);
    HGDIOBJ oldBrush = SelectObject(canvas.dc(), red);
    HGDIOBJ oldPen = SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
    Ellipse(canvas.dc(), b.left, b.top, b.right, b.bottom);
    SelectObject(canvas.dc(), oldBrush);
    SelectObject(canvas.dc(), oldPen);
    DeleteObject(red);
    HRGN rgn = CreateEllipticRgn(b.left, b.top, b.right, b.bottom);
    std::set<std::pair<int, int>> painted, inside;
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 16; ++x) {
        if (canvas.at(x, y) == kRed) painted.insert({x, y});
      }
    }
    for (POINT p : RegionPixels(rgn)) inside.insert({p.x, p.y});
    EXPECT_EQ(painted, inside);
    EXPECT_FALSE(inside.empty());
    DeleteObject(rgn);
  }
}

TEST(RegionTest, EllipticRegionOfTheOvalStyle) {
  HRGN rgn = CreateEllipticRgn(0, 0, 10, 6);
  EXPECT_EQ(RegionPicture(rgn, 10, 6), Rows({
                                           "..######..",
                                           ".########.",
                                           "##########",
                                           "##########",
                                           ".########.",
                                           "..######..",
                                       }));
  DeleteObject(rgn);
}

TEST(RegionTest, OffsetSetAndLimits) {
  HRGN rgn = CreateRectRgn(0, 0, 2, 2);
  EXPECT_EQ(OffsetRgn(rgn, 3, -1), SIMPLEREGION);
  EXPECT_EQ(GetRegionRects(rgn), (std::vector<RECT>{{3, -1, 5, 1}}));
  // A move past the 32-bit range fails and changes nothing.
  EXPECT_EQ(OffsetRgn(rgn, INT_MAX, 0), ERROR);
  EXPECT_EQ(GetRegionRects(rgn), (std::vector<RECT>{{3, -1, 5, 1}}));
  EXPECT_TRUE(SetRectRgn(rgn, INT_MIN, INT_MIN, INT_MAX, INT_MAX));
  EXPECT_EQ(RegionPixelCount(rgn), INT64_MAX);
  EXPECT_TRUE(RegionPixels(rgn).empty());  // far too many to list
  EXPECT_TRUE(SetRectRgn(rgn, 5, 5, 1, 1));
  EXPECT_EQ(RegionPixelCount(rgn), 0);
  const RECT r{1, 2, 3, 4};
  HRGN indirect = CreateRectRgnIndirect(&r);
  EXPECT_EQ(GetRegionRects(indirect), (std::vector<RECT>{r}));
  EXPECT_EQ(CreateRectRgnIndirect(nullptr), HRGN{});
  EXPECT_EQ(CreateEllipticRgn(0, 0, INT_MAX, 10), HRGN{});  // too large to hold
  EXPECT_EQ(RegionPixelCount(HRGN{}), 0);
  DeleteObject(rgn);
  DeleteObject(indirect);
}

TEST(RegionTest, BadHandlesAndModesFail) {
  HRGN a = CreateRectRgn(0, 0, 2, 2);
  HRGN gone = CreateRectRgn(0, 0, 1, 1);
  DeleteObject(gone);
  HBRUSH brush = CreateSolidBrush(kRed);
  EXPECT_EQ(CombineRgn(a, a, gone, RGN_OR), ERROR);
  EXPECT_EQ(CombineRgn(gone, a, a, RGN_OR), ERROR);
  EXPECT_EQ(CombineRgn(a, a, HRGN{brush.value}, RGN_AND), ERROR);
  EXPECT_EQ(CombineRgn(a, a, a, 0), ERROR);
  EXPECT_EQ(CombineRgn(a, a, a, 6), ERROR);
  EXPECT_EQ(CombineRgn(a, a, HRGN{}, RGN_COPY), SIMPLEREGION);  // copy needs one source
  EXPECT_FALSE(PtInRegion(gone, 0, 0));
  EXPECT_FALSE(EqualRgn(a, gone));
  EXPECT_EQ(GetRgnBox(a, nullptr), ERROR);
  EXPECT_EQ(OffsetRgn(gone, 1, 1), ERROR);
  EXPECT_FALSE(SetRectRgn(gone, 0, 0, 1, 1));
  EXPECT_TRUE(GetRegionRects(gone).empty());
  Canvas canvas(2, 2);
  EXPECT_EQ(SelectClipRgn(canvas.dc(), gone), ERROR);
  EXPECT_EQ(SelectClipRgn(HDC{}, a), ERROR);
  EXPECT_EQ(SelectObject(canvas.dc(), a), HGDIOBJ{SIMPLEREGION});
  DeleteObject(a);
  DeleteObject(brush);
}

}  // namespace
}  // namespace gdi::testing
