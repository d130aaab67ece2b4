// System colours, OLE colour translation and rectangle arithmetic.
#include <climits>

#include "tests/gdi/canvas.h"

namespace gdi::testing {
namespace {

TEST(SysColorTest, DefaultTableSetAndReset) {
  const std::pair<int, COLORREF> defaults[] = {
      {COLOR_WINDOW, RGB(255, 255, 255)},       {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
      {COLOR_HIGHLIGHT, RGB(49, 106, 197)},     {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
      {COLOR_BTNFACE, RGB(236, 233, 216)},      {COLOR_BTNSHADOW, RGB(172, 168, 153)},
      {COLOR_GRAYTEXT, RGB(172, 168, 153)},     {COLOR_BTNTEXT, RGB(0, 0, 0)},
      {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)}, {COLOR_3DDKSHADOW, RGB(113, 111, 100)},
      {COLOR_3DLIGHT, RGB(241, 239, 226)},
  };
  for (auto [index, color] : defaults) EXPECT_EQ(GetSysColor(index), color) << index;
  EXPECT_EQ(GetSysColor(-1), 0u);
  EXPECT_EQ(GetSysColor(kSysColorCount), 0u);
  EXPECT_TRUE(SetSysColor(COLOR_BTNFACE, 0xFF123456));
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), 0x123456u);
  EXPECT_FALSE(SetSysColor(kSysColorCount, 0));
  ResetSysColors();
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(236, 233, 216));
}

TEST(SysColorTest, OleTranslateColor) {
  struct Case {
    std::uint32_t ole;
    HRESULT result;
    COLORREF color;  // kept as 7 when the call fails
  };
  const Case cases[] = {
      {0x00123456, S_OK, 0x00123456},
      {0x80000000u + COLOR_BTNFACE, S_OK, RGB(236, 233, 216)},
      {0x80000000u + kSysColorCount, E_INVALIDARG, 7},
      {0x01000005, E_INVALIDARG, 7},
      {0xFFFFFFFF, E_INVALIDARG, 7},
  };
  for (const Case& c : cases) {
    COLORREF out = 7;
    EXPECT_EQ(OleTranslateColor(c.ole, nullptr, &out), c.result) << std::hex << c.ole;
    EXPECT_EQ(out, c.color) << std::hex << c.ole;
  }
  EXPECT_EQ(OleTranslateColor(0x80000005, nullptr, nullptr), S_OK);  // validation only
  for (const Case& c : cases) {
    EXPECT_EQ(ResolveColor(c.ole, 7), c.color) << "the fallback where there is no colour";
  }
}

TEST(RectTest, Arithmetic) {
  RECT r;
  EXPECT_TRUE(SetRect(&r, 1, 2, 5, 6));
  EXPECT_TRUE(InflateRect(&r, 1, -1));
  EXPECT_EQ(r, (RECT{0, 3, 6, 5}));
  EXPECT_TRUE(OffsetRect(&r, -2, 3));
  EXPECT_EQ(r, (RECT{-2, 6, 4, 8}));
  RECT copy;
  EXPECT_TRUE(CopyRect(&copy, &r));
  EXPECT_EQ(copy, r);
  // Leaving the 32-bit range fails and changes nothing.
  EXPECT_FALSE(OffsetRect(&r, INT_MAX, 0));
  EXPECT_FALSE(InflateRect(&r, 0, INT_MIN));
  EXPECT_EQ(r, copy);
  EXPECT_TRUE(SetRectEmpty(&r));
  EXPECT_TRUE(IsRectEmpty(&r));
  EXPECT_FALSE(SetRect(nullptr, 0, 0, 1, 1));
  EXPECT_FALSE(CopyRect(nullptr, &r));
  EXPECT_TRUE(IsRectEmpty(nullptr));
}

TEST(RectTest, IntersectUnionAndPointTests) {
  struct Case {
    RECT a, b;
    BOOL intersects;
    RECT intersection, unionRect;
  };
  const Case cases[] = {
      {{0, 0, 4, 4}, {2, 2, 6, 6}, 1, {2, 2, 4, 4}, {0, 0, 6, 6}},
      {{0, 0, 2, 2}, {2, 0, 4, 2}, 0, {}, {0, 0, 4, 2}},  // touching edges share no pixel
      {{0, 0, 0, 5}, {1, 1, 3, 3}, 0, {}, {1, 1, 3, 3}},  // an empty one takes no part
      {{5, 5, 1, 1}, {0, 0, -1, -1}, 0, {}, {}},
  };
  for (const Case& c : cases) {
    RECT i{9, 9, 9, 9}, u{9, 9, 9, 9};
    EXPECT_EQ(IntersectRect(&i, &c.a, &c.b), c.intersects);
    EXPECT_EQ(i, c.intersection);
    UnionRect(&u, &c.a, &c.b);
    EXPECT_EQ(u, c.unionRect);
  }
  const RECT r{0, 0, 3, 2};
  EXPECT_TRUE(PtInRect(&r, {0, 0}));
  EXPECT_TRUE(PtInRect(&r, {2, 1}));
  EXPECT_FALSE(PtInRect(&r, {3, 1}));
  EXPECT_FALSE(PtInRect(&r, {2, 2}));
  EXPECT_FALSE(PtInRect(nullptr, {0, 0}));
}

}  // namespace
}  // namespace gdi::testing
