#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/button/button_fixture.h"
#include "tests/support/pictures.h"

namespace vemo {
namespace {

class StylesTest : public test::ButtonFixture {
 protected:
  // Pixels of the caption's ink: those that differ from the face around them.
  int InkIn(const gdi::RECT& r, gdi::COLORREF background) const {
    int ink = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) ink += Pixel(x, y) != background ? 1 : 0;
    return ink;
  }
  std::vector<std::string> Picture(const std::map<gdi::COLORREF, char>& legend) const {
    return support::PixelPicture(button_->SurfaceImage(), legend);
  }
};

// The classic scheme's fixed palette.
const std::map<gdi::COLORREF, char> kClassic = {
    {0xC0C0C0, 'F'}, {0xDFDFDF, 'L'}, {0xFFFFFF, 'H'}, {0x808080, 'S'}, {0x000000, 'D'}};

TEST_F(StylesTest, WindowsXPGradientRows) {
  VemoXPButton& b = HostWithOther();
  b.SetCaption("");
  // On 25 rows the light face (white in the system scheme) darkens by one a row, blue in
  // proportion to itself.
  const gdi::COLORREF rows[] = {0xFAFBFB, 0xF9FAFA, 0xF8F9F9, 0xF6F8F8, 0xF5F7F7, 0xF4F6F6,
                                0xF2F5F5, 0xF1F4F4, 0xF0F3F3, 0xEEF2F2, 0xEDF1F1, 0xECF0F0,
                                0xEAEFEF, 0xE9EEEE, 0xE8EDED, 0xE6ECEC, 0xE5EBEB};
  for (int row = 4; row <= 20; ++row) EXPECT_EQ(Pixel(10, row), rows[row - 4]) << row;
  EXPECT_EQ(Pixel(0, 12), gdi::RGB(0, 60, 115));  // outline
  EXPECT_EQ(Pixel(1, 1), gdi::RGB(16, 77, 123));  // softened corner
}

TEST_F(StylesTest, WindowsXPRingChoice) {
  const gdi::COLORREF kHover = gdi::RGB(255, 178, 49), kFocus = gdi::RGB(140, 174, 231);
  const struct {
    bool hover, focus, showFocusRect, isDefault;
    int ring;  // 0 plain, 1 hover, 2 focus
  } cases[] = {
      {true, true, true, false, 1},  {false, true, true, false, 2},  {false, true, false, false, 0},
      {false, false, true, true, 2}, {false, false, false, true, 0}, {false, false, true, false, 0},
  };
  VemoXPButton& b = HostWithOther();
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.hover << c.focus << c.showFocusRect << c.isDefault);
    session_.Form().SetDefaultControl(c.isDefault ? site_ : nullptr);
    b.SetShowFocusRect(c.showFocusRect);
    if (c.focus)
      site_->SetFocus();
    else
      other_->SetFocus();
    MoveTo(c.hover ? 20 : -5, 10);
    if (!c.hover) Wait(3);
    b.Refresh();
    const gdi::COLORREF plain = 0xF9FAFA;  // the white light face, 5 darker
    EXPECT_EQ(Pixel(1, 12), c.ring == 1 ? kHover : c.ring == 2 ? kFocus : plain);
  }
}

TEST_F(StylesTest, DisabledLookWinsOverPressAndHover) {
  VemoXPButton& b = HostWithOther();
  b.SetCaption("");
  MoveTo(20, 10);
  Press();
  b.SetEnabled(false);
  const gdi::COLORREF disabledFace = 0xE0E7E7;  // the white light face, 24 darker
  EXPECT_EQ(Pixel(5, 12), disabledFace);
  b.Refresh();  // still pressed and hovered
  EXPECT_EQ(Pixel(5, 12), disabledFace);
  EXPECT_EQ(Pixel(0, 12), 0x90ABABu);  // 84 darker
}

TEST_F(StylesTest, TypesWithoutALookPaintTheFaceAlone) {
  VemoXPButton& b = Host();
  site_->SetFocus();
  for (const std::int32_t type : {0, 15, -1}) {
    b.SetButtonType(type);
    for (const int look : {0, 1, 2, 3}) {
      if (look == 1) MoveTo(20, 10);
      if (look == 2) Press();
      if (look == 3) b.SetEnabled(false);
      b.Refresh();
      const gdi::COLORREF face = b.State().clrFace;
      EXPECT_EQ(InkIn({0, 0, 97, 25}, face), 0) << type << " look " << look;
      if (look == 2) Release();
    }
    b.SetEnabled(true);
  }
}

TEST_F(StylesTest, PressedCutCornerDrawsALightCaptionAndRestoresTheFaceLight) {
  VemoXPButton& b = HostWithOther();
  b.SetButtonType(4);
  b.SetSpecialEffect(3);
  b.SetCaption("WWW");
  MoveTo(20, 10);
  Press();
  const ButtonState& s = b.State();
  EXPECT_EQ(s.clrFaceLight, 0xFFFFFFu) << "its palette value again: the face 48 lighter";
  const gdi::COLORREF pressedFace = 0x89989C;  // the shadow, 16 darker
  const auto brightness = [](gdi::COLORREF c) {
    return gdi::GetRValue(c) + gdi::GetGValue(c) + gdi::GetBValue(c);
  };
  int lighter = 0;
  for (int y = s.rcCaptionDown.top; y < s.rcCaptionDown.bottom; ++y)
    for (int x = s.rcCaptionDown.left; x < s.rcCaptionDown.right; ++x)
      lighter += brightness(Pixel(x, y)) > brightness(pressedFace) + 60 ? 1 : 0;
  EXPECT_GT(lighter, 0);
}

TEST_F(StylesTest, GlossGradientBoldCaptionOnlyInTheUpLookOfADefaultButton) {
  VemoXPButton& b = HostWithOther();
  b.SetButtonType(14);
  b.SetCaption("Default");
  MoveTo(20, 10);  // hovered, the face is flat: ink is easy to count
  const gdi::RECT plainLayout = b.State().rcCaption;
  const gdi::RECT area{4, 4, 93, 21};
  const auto ink = [&] {
    b.Refresh();
    // The pressed face is the face 9 darker; hovered, the face is the light colour.
    return InkIn(area, b.State().lastState == PaintState::Pressed ? 0xCFE0E3 : b.State().clrLight);
  };
  const int plainInk = ink();
  session_.Form().SetDefaultControl(site_);
  EXPECT_GT(ink(), plainInk);
  EXPECT_FALSE(b.FontBold());
  EXPECT_TRUE(b.State().canRedraw);
  EXPECT_EQ(b.State().rcCaption, plainLayout);

  Press();
  const int pressedDefault = ink();
  session_.Form().SetDefaultControl(nullptr);
  EXPECT_EQ(ink(), pressedDefault);
}

TEST_F(StylesTest, OnlySomeLooksDrawTheDottedFocusRectangle) {
  VemoXPButton& b = HostWithOther();
  b.SetCaption("");
  const auto border = [&] {
    const gdi::RECT f = b.State().rcFocus;
    std::vector<gdi::COLORREF> out;
    for (int x = f.left; x < f.right; ++x) {
      out.push_back(Pixel(x, f.top));
      out.push_back(Pixel(x, f.bottom - 1));
    }
    for (int y = f.top; y < f.bottom; ++y) {
      out.push_back(Pixel(f.left, y));
      out.push_back(Pixel(f.right - 1, y));
    }
    return out;
  };
  // 2 draws it only with the default look (which the focused button wears), 3 shows the focus
  // by its ring, 5 by a box.
  const struct {
    std::int32_t type;
    bool dotted;
  } cases[] = {{0, false}, {1, true},   {2, true},  {3, false}, {4, false},  {5, false},
               {6, true},  {7, true},   {8, true},  {9, true},  {10, false}, {11, true},
               {12, true}, {13, false}, {14, true}, {15, false}};
  for (const auto& c : cases) {
    b.SetButtonType(c.type);
    other_->SetFocus();
    const std::vector<gdi::COLORREF> unfocused = border();
    site_->SetFocus();
    EXPECT_EQ(border() != unfocused, c.dotted) << c.type;
    b.SetShowFocusRect(false);
    EXPECT_EQ(border(), unfocused) << c.type << " without ShowFocusRect";
    b.SetShowFocusRect(true);
  }
}

TEST_F(StylesTest, CutCornerBevelStrokes) {
  VemoXPButton& b = HostWithOther(10, 8);
  b.SetCaption("");
  b.SetColorScheme(3);
  b.SetButtonType(4);
  EXPECT_EQ(Picture(kClassic), (std::vector<std::string>{
                                   "DDDDDDDDDD",
                                   "DDFLLLLFDD",
                                   "DFHHHHHFSD",
                                   "DLHHLLLFSD",
                                   "DLHLLLFFSD",
                                   "DFFFFFFSSD",
                                   "DDSSSSSSDD",
                                   "DDDDDDDDDD",
                               }));
  // Pressed: nested dark frames; P the pressed face, K and M darker shadows.
  MoveTo(5, 4);
  Press();
  std::map<gdi::COLORREF, char> pressed = kClassic;
  pressed[0x707070] = 'P';
  pressed[0x404040] = 'K';
  pressed[0x606060] = 'M';
  EXPECT_EQ(Picture(pressed), (std::vector<std::string>{
                                  "DDDDDDDDDD",
                                  "DDKKKKKSDD",
                                  "DKKMMMMSMD",
                                  "DKMMPPPSPD",
                                  "DKMPPPSSPD",
                                  "DSSSSSSSMD",
                                  "DDMPPPPMDD",
                                  "DDDDDDDDDD",
                              }));
  EXPECT_EQ(b.State().clrFaceLight, 0xF0F0F0u);
}

TEST_F(StylesTest, GlossGradientHoveredAndPressedStrokes) {
  VemoXPButton& b = HostWithOther(10, 8);
  b.SetCaption("");
  b.SetColorScheme(3);
  b.SetButtonType(14);
  std::map<gdi::COLORREF, char> legend = kClassic;
  legend[0x4E4E4E] = 'O';  // outer frame
  legend[0xB7B7B7] = 'I';  // inner frame, pressed face
  legend[0x505050] = 'Q';  // pressed outer frame
  MoveTo(5, 4);            // hovered: a flat light face under the highlight bars
  EXPECT_EQ(Picture(legend), (std::vector<std::string>{
                                 "OOOOOOOOOO",
                                 "OIIIIIIIIO",
                                 "OIHHHHHHIO",
                                 "OIHHHHHHIO",
                                 "OIHHLLLLIO",
                                 "OIHHLLLLIO",
                                 "OIIIIIIIIO",
                                 "OOOOOOOOOO",
                             }));
  Press();
  EXPECT_EQ(Picture(legend), (std::vector<std::string>{
                                 "QQQQQQQQQQ",
                                 "QIIIIIIIIQ",
                                 "QIIIIIIIHQ",
                                 "QIIIIIIIHQ",
                                 "QIIIIIIIHQ",
                                 "QIIIIIIIHQ",
                                 "QIHHHHHHHQ",
                                 "QQQQQQQQQQ",
                             }));
}

}  // namespace
}  // namespace vemo
