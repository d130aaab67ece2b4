#include <gtest/gtest.h>

#include <vector>

#include "button/paint/picture_paint.h"
#include "tests/button/button_fixture.h"
#include "tests/button/canvas.h"

namespace vemo {
namespace {

using test::Canvas;
constexpr gdi::COLORREF kBack = 0x102030, kMask = 0xC0C0C0;

forms::PicturePtr BitmapPicture(std::int32_t w, std::int32_t h,
                                const std::vector<gdi::COLORREF>& pixels) {
  return forms::Picture::FromBitmap(gdi::CreateBitmap(w, h, 1, 32, pixels.data()));
}

TEST(PicturePixels, GreyAndFaded) {
  const struct {
    std::uint8_t r, g, b, grey;
  } greys[] = {{255, 255, 255, 254}, {255, 0, 0, 76},      {0, 255, 0, 150},
               {0, 0, 255, 28},      {128, 128, 128, 128}, {85, 0, 0, 26}};
  for (const auto& c : greys)
    EXPECT_EQ(GreyOf(c.r, c.g, c.b), c.grey) << int{c.r} << "," << int{c.g};
  EXPECT_EQ(Faded(255, 0), 170);
  EXPECT_EQ(Faded(0, 255), 85);
}

TEST(PaintPicture, LooksPixelByPixel) {
  // Four picture pixels: the mask colour, a dark one (sum 384), a light one (385), white.
  const forms::PicturePtr picture =
      BitmapPicture(4, 1, {kMask, gdi::RGB(128, 128, 128), gdi::RGB(129, 128, 128), 0xFFFFFF});
  const struct {
    const char* what;
    PictureLook look;
    bool useMask;
    std::vector<gdi::COLORREF> row;
  } cases[] = {
      {"plain", {}, true, {kBack, 0x808080, 0x808081, 0xFFFFFF}},
      {"no mask", {}, false, {kMask, 0x808080, 0x808081, 0xFFFFFF}},
      {"silhouette", {0x00FF00, false, false, false}, true, {kBack, 0x00FF00, 0x00FF00, 0x00FF00}},
      {"black silhouette", {0x000000, false, false, false}, true, {kBack, 0, 0, 0}},
      {"dark only", {0x00FF00, true, false, false}, true, {kBack, 0x00FF00, kBack, kBack}},
      {"grey", {std::nullopt, false, true, false}, true, {kBack, 0x808080, 0x818181, 0xFEFEFE}},
      {"faded",
       {std::nullopt, false, false, true},
       true,
       {kBack, gdi::RGB(101, 96, 90), gdi::RGB(102, 96, 90), gdi::RGB(186, 180, 175)}},
  };
  for (const auto& c : cases) {
    Canvas canvas(6, 1, kBack);
    PaintPicture(canvas.dc(), 1, 0, 4, 1, *picture, kMask, c.useMask, c.look, 6, 1);
    std::vector<gdi::COLORREF> row;
    for (int x = 1; x <= 4; ++x) row.push_back(canvas.At(x, 0));
    EXPECT_EQ(row, c.row) << c.what;
    EXPECT_EQ(canvas.At(0, 0), kBack);
    EXPECT_EQ(canvas.At(5, 0), kBack);
  }
}

TEST(PaintPicture, OddWidthsAndBoxesOffTheSurface) {
  std::vector<gdi::COLORREF> pixels;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 15; ++x) pixels.push_back(gdi::RGB(x, y, 1));
  const forms::PicturePtr picture = BitmapPicture(15, 3, pixels);
  const std::vector<int> before = support::LiveObjectCounts();
  for (const auto& [x, y] : {std::pair{0, 0}, {-4, -1}, {10, 2}}) {
    Canvas canvas(20, 5, kBack);
    PaintPicture(canvas.dc(), x, y, 15, 3, *picture, kMask, true, {}, 20, 5);
    for (int cy = 0; cy < 5; ++cy) {
      for (int cx = 0; cx < 20; ++cx) {
        const int px = cx - x, py = cy - y;
        const bool inside = px >= 0 && px < 15 && py >= 0 && py < 3;
        ASSERT_EQ(canvas.At(cx, cy), inside ? gdi::RGB(px, py, 1) : kBack)
            << "box at " << x << "," << y << " pixel " << cx << "," << cy;
      }
    }
  }
  EXPECT_EQ(support::LiveObjectCounts(), before);
  // The borrowed bitmap came back out of the scratch DC: the picture still draws.
  Canvas again(15, 3, kBack);
  PaintPicture(again.dc(), 0, 0, 15, 3, *picture, kMask, true, {}, 15, 3);
  EXPECT_EQ(again.At(14, 2), gdi::RGB(14, 2, 1));
}

TEST(PaintPicture, AnIconSitsOnTheMaskColour) {
  // A 2 x 2 icon, its top-left pixel transparent.
  const std::vector<std::uint32_t> colour = {0x00000000, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF};
  const gdi::HBITMAP bits = gdi::CreateBitmap(2, 2, 1, 32, colour.data());
  gdi::ICONINFO info;
  info.hbmColor = bits;
  const forms::PicturePtr icon = forms::Picture::FromIcon(gdi::CreateIconIndirect(&info));
  gdi::DeleteObject(bits);
  for (const bool useMask : {true, false}) {
    Canvas canvas(2, 2, kBack);
    PaintPicture(canvas.dc(), 0, 0, 2, 2, *icon, kMask, useMask, {}, 2, 2);
    EXPECT_EQ(canvas.At(0, 0), useMask ? kBack : kMask);
    EXPECT_EQ(canvas.At(1, 1), 0x0000FFu);
  }
}

class PictureTest : public test::ButtonFixture {};

TEST_F(PictureTest, PlacedAgainstTheCaption) {
  VemoXPButton& b = Host(97, 40);
  const forms::PicturePtr picture = BitmapPicture(16, 16, std::vector<gdi::COLORREF>(256, 0xFF));
  b.SetCaption("Go");
  b.SetPictureNormal(picture);
  const ButtonState& s = b.State();
  EXPECT_EQ(s.picW, 16);
  EXPECT_EQ(s.picH, 16);
  EXPECT_EQ(s.picX, s.rcCaption.left - 16 - 4);
  EXPECT_EQ(s.picY, (40 - 16) / 2);
  EXPECT_EQ(Pixel(s.picX + 8, s.picY + 8), 0x0000FFu);
  b.SetCaption("   ");  // blank: centred
  EXPECT_EQ(s.picX, (97 - 16) / 2);
  b.SetPicturePosition(2);
  EXPECT_EQ(s.picX, (97 - 16) / 2);
  EXPECT_EQ(s.picY, (40 - 16) / 2);
}

TEST_F(PictureTest, NoNormalPictureMeansNoPicture) {
  VemoXPButton& b = Host();
  b.SetButtonType(0);
  b.SetPictureOver(BitmapPicture(4, 4, std::vector<gdi::COLORREF>(16, 0xFF)));
  MoveTo(20, 10);
  EXPECT_EQ(b.State().picW, 0);
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 97; ++x) ASSERT_EQ(Pixel(x, y), b.State().clrFace);
}

TEST_F(PictureTest, BehindTheCaptionTheCaptionIsDrawnAgain) {
  VemoXPButton& b = Host(97, 25);
  b.SetButtonType(0);  // no caption of its own: only the picture painter draws it
  b.SetCaption("WWWW");
  b.SetPicturePosition(4);
  b.SetPictureNormal(BitmapPicture(90, 20, std::vector<gdi::COLORREF>(1800, 0x00FF00)));
  const gdi::RECT r = b.State().rcCaption;
  int ink = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) ink += Pixel(x, y) != 0x00FF00 ? 1 : 0;
  EXPECT_GT(ink, 0);
}

struct OverCase {
  std::int32_t type;
  bool overUsed;
};

class PictureOverTest : public test::ButtonFixture,
                        public ::testing::WithParamInterface<OverCase> {};

TEST_P(PictureOverTest, HoverAndPressShowThePictureOverExceptInTheSelectionLook) {
  const OverCase& c = GetParam();
  VemoXPButton& b = Host();
  b.SetButtonType(c.type);
  b.SetCaption("");
  b.SetPictureNormal(BitmapPicture(8, 8, std::vector<gdi::COLORREF>(64, 0x0000FF)));
  b.SetPictureOver(BitmapPicture(8, 8, std::vector<gdi::COLORREF>(64, 0x00FF00)));
  const ButtonState& s = b.State();
  const gdi::COLORREF expected = c.overUsed ? 0x00FF00 : 0x0000FF;
  MoveTo(20, 10);
  EXPECT_EQ(Pixel(s.picX + 4, s.picY + 4), expected);
  Press();
  EXPECT_EQ(Pixel(s.picX + 5, s.picY + 5), expected);
}

TEST_F(PictureTest, ASmallerHoverPictureDrawsOnlyItsOwnPixels) {
  VemoXPButton& b = Host();
  b.SetButtonType(0);
  b.SetCaption("");
  b.SetPictureNormal(BitmapPicture(8, 8, std::vector<gdi::COLORREF>(64, 0x0000FF)));
  b.SetPictureOver(BitmapPicture(4, 4, std::vector<gdi::COLORREF>(16, 0x00FF00)));
  const ButtonState& s = b.State();
  MoveTo(20, 10);
  EXPECT_EQ(Pixel(s.picX + 3, s.picY + 3), 0x00FF00u);
  EXPECT_EQ(Pixel(s.picX + 4, s.picY + 4), s.clrFace) << "the rest of the box keeps the face";
  EXPECT_EQ(Pixel(s.picX + 7, s.picY), s.clrFace);
}

INSTANTIATE_TEST_SUITE_P(Looks, PictureOverTest,
                         ::testing::Values(OverCase{3, true}, OverCase{9, false}));

TEST_F(PictureTest, DisabledLooks) {
  VemoXPButton& b = Host();
  b.SetCaption("");
  b.SetColorScheme(3);
  b.SetPictureNormal(BitmapPicture(8, 8, std::vector<gdi::COLORREF>(64, gdi::RGB(200, 0, 0))));
  const ButtonState& s = b.State();
  b.SetEnabled(false);                                  // type 3: grey, one pixel right and down
  EXPECT_EQ(Pixel(s.picX + 8, s.picY + 8), 0x3C3C3Cu);  // red 200 in grey: 0.3 x 200
  b.SetButtonType(4);  // embossed: the shadow silhouette over a highlight one
  EXPECT_EQ(Pixel(s.picX, s.picY), 0x808080u);
  EXPECT_EQ(Pixel(s.picX + 8, s.picY + 8), 0xFFFFFFu);
}

}  // namespace
}  // namespace vemo
