// Ellipse: brush fill, one- and two-pixel outlines, clipping and far-away boxes.
#include <climits>

#include "tests/gdi/canvas.h"

namespace gdi::testing {
namespace {

// Draws Ellipse with a red brush and a blue pen of the given width (0: the null pen).
void DrawEllipse(Canvas& canvas, RECT box, int penWidth) {
  HBRUSH brush = CreateSolidBrush(kRed);
  HPEN pen = penWidth > 0 ? CreatePen(PS_SOLID, penWidth, kBlue) : CreatePen(PS_NULL, 1, 0);
  HGDIOBJ oldBrush = SelectObject(canvas.dc(), brush);
  HGDIOBJ oldPen = SelectObject(canvas.dc(), pen);
  EXPECT_TRUE(Ellipse(canvas.dc(), box.left, box.top, box.right, box.bottom));
  SelectObject(canvas.dc(), oldPen);
  SelectObject(canvas.dc(), oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

TEST(EllipseTest, OutlinesByPenWidth) {
  struct Case {
    const char* name;
    int penWidth;
    std::string picture;
  };
  const Case cases[] = {
      {"two-pixel pen straddles the boundary", 2,
       Rows({"....BBBB....", "...BBBBBB...", "..BBRRRRBB..", ".BBRRRRRRBB.", ".BBRRRRRRBB.",
             ".BBRRRRRRBB.", "..BBRRRRBB..", "...BBBBBB...", "....BBBB...."})},
      {"one-pixel pen stays inside", 1,
       Rows({"............", "....BBBB....", "...BRRRRB...", "..BRRRRRRB..", "..BRRRRRRB..",
             "..BRRRRRRB..", "...BRRRRB...", "....BBBB....", "............"})},
      {"null pen: the brush fills the whole inside", 0,
       Rows({"............", "....RRRR....", "...RRRRRR...", "..RRRRRRRR..", "..RRRRRRRR..",
             "..RRRRRRRR..", "...RRRRRR...", "....RRRR....", "............"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(12, 9);
    DrawEllipse(canvas, {2, 1, 10, 8}, c.penWidth);
    EXPECT_EQ(canvas.Picture(), c.picture);
  }
}

TEST(EllipseTest, TheOutsideRingIsClipped) {
  // At the surface edges the outer half of the pen falls away; nothing wraps to another row.
  Canvas canvas(5, 5);
  DrawEllipse(canvas, {0, 0, 5, 5}, 2);
  EXPECT_EQ(canvas.Picture(), Rows({"BBBBB", "BRRRB", "BRRRB", "BRRRB", "BBBBB"}));
  Canvas clipped(5, 5);
  HRGN clip = CreateRectRgn(0, 0, 5, 2);
  SelectClipRgn(clipped.dc(), clip);
  DeleteObject(clip);
  DrawEllipse(clipped, {1, 1, 4, 4}, 2);
  EXPECT_EQ(clipped.Picture(), Rows({".BBB.", "BBBBB", ".....", ".....", "....."}));
}

TEST(EllipseTest, EmptyAndFarAwayBoxes) {
  const RECT boxes[] = {
      {3, 3, 3, 6}, {5, 1, 1, 4}, {INT_MAX - 4, 0, INT_MAX, 4}, {INT_MIN, INT_MIN, INT_MIN + 3, 3}};
  for (const RECT& b : boxes) {
    Canvas canvas(6, 6);
    DrawEllipse(canvas, b, 2);
    EXPECT_EQ(canvas.Picture(), Rows({"......", "......", "......", "......", "......", "......"}));
  }
  // A box spanning the whole coordinate range: the visible part is deep inside the ellipse.
  Canvas huge(3, 2);
  DrawEllipse(huge, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 2);
  EXPECT_EQ(huge.Picture(), Rows({"RRR", "RRR"}));
  EXPECT_FALSE(Ellipse(HDC{}, 0, 0, 3, 3));
}

}  // namespace
}  // namespace gdi::testing
