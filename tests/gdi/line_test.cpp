// MoveToEx/LineTo: end pixel left out, ties toward the end point, clipping far-away ends.
#include <climits>

#include "tests/gdi/canvas.h"

namespace gdi::testing {
namespace {

struct LineCase {
  const char* name;
  int x0, y0, x1, y1;
  std::string picture;  // on a 5 x 4 canvas
};

TEST(LineToTest, PixelsOfOneStroke) {
  const LineCase cases[] = {
      {"right", 0, 1, 4, 1, Rows({".....", "RRRR.", ".....", "....."})},
      {"left", 4, 1, 0, 1, Rows({".....", ".RRRR", ".....", "....."})},
      {"down", 2, 0, 2, 3, Rows({"..R..", "..R..", "..R..", "....."})},
      {"up", 2, 3, 2, 0, Rows({".....", "..R..", "..R..", "..R.."})},
      {"zero length", 2, 2, 2, 2, Rows({".....", ".....", ".....", "....."})},
      {"45 degrees down right", 0, 0, 4, 4, Rows({"R....", ".R...", "..R..", "...R."})},
      {"45 degrees up left", 3, 3, 0, 0, Rows({".....", ".R...", "..R..", "...R."})},
      {"steep stroke of the cut corner", 1, 2, 2, 0, Rows({".....", "..R..", ".R...", "....."})},
      {"shallow, ties toward the end", 0, 0, 4, 1, Rows({"RR...", "..RR.", ".....", "....."})},
      {"shallow reversed", 4, 1, 0, 0, Rows({".RR..", "...RR", ".....", "....."})},
      {"row past the bottom", 0, 4, 5, 4, Rows({".....", ".....", ".....", "....."})},
      {"whole row from far left", INT_MIN, 2, 5, 2, Rows({".....", ".....", "RRRRR", "....."})},
      {"across the whole range", INT_MIN, INT_MIN, INT_MAX, INT_MAX,
       Rows({"R....", ".R...", "..R..", "...R."})},
      {"far away", INT_MAX, INT_MAX, INT_MAX - 10, INT_MIN,
       Rows({".....", ".....", ".....", "....."})},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(5, 4);
    Line(canvas.dc(), c.x0, c.y0, c.x1, c.y1, kRed);
    EXPECT_EQ(canvas.Picture(), c.picture);
  }
}

TEST(LineToTest, ConsecutiveStrokesShareTheirCornerOnce) {
  // A frame path drawn in two colours: each corner belongs to the stroke that starts there.
  Canvas canvas(5, 4);
  HPEN red = CreatePen(PS_SOLID, 1, kRed);
  HPEN blue = CreatePen(PS_SOLID, 1, kBlue);
  HGDIOBJ old = SelectObject(canvas.dc(), red);
  MoveToEx(canvas.dc(), 0, 3, nullptr);
  LineTo(canvas.dc(), 0, 0);
  LineTo(canvas.dc(), 4, 0);
  SelectObject(canvas.dc(), blue);
  LineTo(canvas.dc(), 4, 3);
  LineTo(canvas.dc(), -1, 3);
  POINT now;
  EXPECT_TRUE(GetCurrentPositionEx(canvas.dc(), &now));
  EXPECT_EQ(now, (POINT{-1, 3}));
  POINT at;
  MoveToEx(canvas.dc(), 0, 0, &at);
  EXPECT_EQ(at, (POINT{-1, 3}));
  SelectObject(canvas.dc(), old);
  DeleteObject(red);
  DeleteObject(blue);
  EXPECT_EQ(canvas.Picture(), Rows({"RRRRB", "R...B", "R...B", "BBBBB"}));
}

TEST(LineToTest, NullPenMovesWithoutPainting) {
  Canvas canvas(3, 1);
  SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
  EXPECT_TRUE(MoveToEx(canvas.dc(), 0, 0, nullptr));
  EXPECT_TRUE(LineTo(canvas.dc(), 3, 0));
  POINT at;
  MoveToEx(canvas.dc(), 0, 0, &at);
  EXPECT_EQ(at, (POINT{3, 0}));
  EXPECT_EQ(canvas.Picture(), "...");
  EXPECT_FALSE(LineTo(HDC{}, 1, 1));
  EXPECT_FALSE(MoveToEx(HDC{}, 1, 1, nullptr));
  EXPECT_FALSE(GetCurrentPositionEx(HDC{}, &at));
}

TEST(LineToTest, DiagonalsHonourAClipWithAHole) {
  Canvas canvas(6, 6);
  HRGN clip = CreateRectRgn(0, 0, 6, 6);
  HRGN corner = CreateRectRgn(2, 2, 4, 4);
  CombineRgn(clip, clip, corner, RGN_DIFF);
  SelectClipRgn(canvas.dc(), clip);
  Line(canvas.dc(), 0, 0, 6, 6, kRed);
  Line(canvas.dc(), 5, 0, -1, 6, kBlue);
  DeleteObject(clip);
  DeleteObject(corner);
  EXPECT_EQ(canvas.Picture(), Rows({"R....B", ".R..B.", "......", "......", ".B..R.", "B....R"}));
}

}  // namespace
}  // namespace gdi::testing
