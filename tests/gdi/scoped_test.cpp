// The state guards: each puts back what it changed, on the way out, and deletes what it owns.
#include "platform/gdi/scoped.h"

#include "tests/gdi/canvas.h"

namespace gdi::testing {
namespace {

TEST(ScopedTest, ColoursAndViewportComeBack) {
  Canvas canvas(4, 4);
  SetTextColor(canvas.dc(), kRed);
  SetBkColor(canvas.dc(), kGreen);
  {
    const ScopedTextColor text(canvas.dc(), kBlue);
    const ScopedBkColor back(canvas.dc(), kBlue);
    const ScopedViewportOrigin origin(canvas.dc(), 2, 1);
    EXPECT_EQ(GetTextColor(canvas.dc()), kBlue);
    EXPECT_EQ(GetBkColor(canvas.dc()), kBlue);
    SetPixelV(canvas.dc(), 0, 0, kBlue);
  }
  EXPECT_EQ(GetTextColor(canvas.dc()), kRed);
  EXPECT_EQ(GetBkColor(canvas.dc()), kGreen);
  SetPixelV(canvas.dc(), 0, 0, kRed);
  EXPECT_EQ(canvas.Picture(), Rows({"R...", "..B.", "....", "...."}));
}

TEST(ScopedTest, ClipComesBackAsItWas) {
  Canvas canvas(4, 3);
  {
    const ScopedClip outer(canvas.dc(), RECT{1, 0, 4, 3});
    {
      const ScopedClip inner(canvas.dc(), RECT{0, 1, 2, 2});
      Fill(canvas.dc(), {0, 0, 4, 3}, kBlue);  // the inner clip alone, not within the outer
    }
    Fill(canvas.dc(), {0, 0, 4, 1}, kRed);  // the outer clip is back
  }
  Fill(canvas.dc(), {0, 2, 4, 3}, kGreen);  // no clip at all
  EXPECT_EQ(canvas.Picture(), Rows({".RRR", "BB..", "GGGG"}));
}

TEST(ScopedTest, SelectionsGoBackAndOwnedObjectsAreDeleted) {
  Canvas canvas(3, 1);
  const std::vector<int> before = support::LiveObjectCounts();
  const HGDIOBJ pen = SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
  {
    const ScopedPen red(canvas.dc(), CreatePen(PS_SOLID, 1, kRed));
    MoveToEx(canvas.dc(), 0, 0, nullptr);
    LineTo(canvas.dc(), 2, 0);
  }
  EXPECT_EQ(SelectObject(canvas.dc(), pen), GetStockObject(BLACK_PEN));
  {
    const ScopedObject brush(CreateSolidBrush(kBlue));
    const RECT r{2, 0, 3, 1};
    FillRect(canvas.dc(), &r, brush.get());
  }
  {
    const ScopedSelection refused(canvas.dc(), HGDIOBJ{});
    EXPECT_FALSE(refused.Ok());
  }
  EXPECT_EQ(support::LiveObjectCounts(), before);
  EXPECT_EQ(canvas.Picture(), "RRB");
}

}  // namespace
}  // namespace gdi::testing
