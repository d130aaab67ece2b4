// The frame, flat, etched, transparent and oval looks.
#include <gtest/gtest.h>

#include <vector>

#include "tests/button/button_fixture.h"

namespace vemo {
namespace {

constexpr gdi::COLORREF kFace = 0xC0C0C0, kHighlight = 0xFFFFFF, kShadow = 0x808080,
                        kDark = 0x000000;

class FrameStylesTest : public test::ButtonFixture {
 protected:
  // A classic-scheme button without caption, and a text box to take the focus away.
  VemoXPButton& HostLook(std::int32_t type, int width = 20, int height = 10) {
    VemoXPButton& b = HostWithOther(width, height);
    b.SetCaption("");
    b.SetColorScheme(3);
    b.SetButtonType(type);
    return b;
  }
  std::vector<gdi::COLORREF> Image() const {
    std::vector<gdi::COLORREF> out;
    for (int y = 0; y < button_->State().ctlHeight; ++y)
      for (int x = 0; x < button_->State().ctlWidth; ++x) out.push_back(Pixel(x, y));
    return out;
  }
  bool AllFace() const {
    for (const gdi::COLORREF c : Image())
      if (c != kFace) return false;
    return true;
  }
};

TEST_F(FrameStylesTest, OutlinedBevel) {
  HostLook(1);
  for (int x = 0; x < 20; ++x) {
    EXPECT_EQ(Pixel(x, 0), kDark);
    EXPECT_EQ(Pixel(x, 9), kDark);
  }
  for (const auto& [x, y] : {std::pair{1, 1}, {2, 2}}) EXPECT_EQ(Pixel(x, y), kHighlight) << x << y;
  for (const auto& [x, y] : {std::pair{18, 1}, {1, 8}, {18, 8}, {17, 2}, {2, 7}})
    EXPECT_EQ(Pixel(x, y), kShadow) << x << "," << y;
}

// The default look is worn by the form's default button, and by a focused button.
TEST_F(FrameStylesTest, Classic3DShowsFocusOnlyWithTheDefaultLook) {
  VemoXPButton& b = HostLook(2, 30, 16);  // the focus in a text box
  const std::vector<gdi::COLORREF> plain = Image();
  site_->SetFocus();
  EXPECT_NE(Image(), plain);
  EXPECT_EQ(Pixel(0, 0), kDark);  // outlined
  other_->SetFocus();
  EXPECT_EQ(Image(), plain);

  session_.Form().SetDefaultControl(site_);
  EXPECT_NE(Image(), plain);
  EXPECT_EQ(Pixel(0, 0), kDark);
  b.SetShowFocusRect(false);
  EXPECT_EQ(Image(), plain);  // without ShowFocusRect it is an ordinary button
}

TEST_F(FrameStylesTest, EtchedFocusBoxAndUnshiftedPressedCaption) {
  VemoXPButton& b = HostLook(5, 60, 20);
  b.SetCaption("Go");
  site_->SetFocus();
  const ButtonState& s = b.State();
  const gdi::COLORREF box = gdi::RGB(153, 153, 204);
  EXPECT_EQ(Pixel(s.rcCaption.left - 2, s.rcCaption.top - 1), box);
  EXPECT_EQ(Pixel(s.rcCaption.left + s.captionW + 1, s.rcCaption.top + s.captionH), box);

  KeyDown(forms::kKeySpace);
  const std::vector<gdi::COLORREF> pressed = Image();
  b.SetSpecialEffect(1);
  EXPECT_EQ(Image(), pressed);  // no effect copies on the pressed caption
  EXPECT_EQ(Pixel(59, 10), kHighlight);
}

class FlatLookTest : public FrameStylesTest, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(FlatLookTest, FramedOnlyWhenHoveredOrPressed) {
  const std::int32_t type = GetParam();
  VemoXPButton& b = HostLook(type);
  EXPECT_TRUE(AllFace());
  MoveTo(5, 5);
  EXPECT_EQ(Pixel(0, 0), kHighlight);
  EXPECT_EQ(Pixel(19, 9), type == 8 ? kShadow : kDark);
  MoveTo(-5, -5);
  Wait(3);
  // Pressed from the keyboard with the pointer away: sunken all the same.
  site_->SetFocus();
  KeyDown(forms::kKeySpace);
  EXPECT_EQ(Pixel(0, 0), type == 8 ? kShadow : kDark);
  EXPECT_EQ(Pixel(19, 9), kHighlight);
  KeyUp(forms::kKeySpace);
  b.SetEnabled(false);
  EXPECT_TRUE(AllFace());
}

INSTANTIATE_TEST_SUITE_P(Types, FlatLookTest, ::testing::Values(8, 12));

TEST_F(FrameStylesTest, RaisedAndSunkenFrames) {
  const gdi::COLORREF bevelLight = 0xE7E7E7;  // the light colour, 8 lighter
  const struct {
    std::int32_t type;
    gdi::COLORREF upTopLeft, upBottomRight, downTopLeft, downBottomRight;
  } cases[] = {
      {6, bevelLight, kShadow, kShadow, bevelLight},
      {7, kHighlight, kShadow, kShadow, kHighlight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    VemoXPButton& b = HostLook(c.type);
    EXPECT_EQ(Pixel(0, 5), c.upTopLeft);
    EXPECT_EQ(Pixel(19, 5), c.upBottomRight);
    site_->SetFocus();
    KeyDown(forms::kKeySpace);
    EXPECT_EQ(Pixel(0, 5), c.downTopLeft);
    EXPECT_EQ(Pixel(19, 5), c.downBottomRight);
    KeyUp(forms::kKeySpace);
    other_->SetFocus();
    b.SetEnabled(false);
    EXPECT_EQ(Pixel(0, 5), c.upTopLeft);
    b.SetEnabled(true);
    session_.Form().SetFocusTo(nullptr);
  }
}

TEST_F(FrameStylesTest, FlatSelectionFillsOnlyUnderThePointer) {
  VemoXPButton& b = HostLook(9);
  const ButtonState& s = b.State();
  EXPECT_TRUE(AllFace());
  MoveTo(5, 5);
  EXPECT_EQ(Pixel(5, 5), s.clrSelectLight);
  EXPECT_EQ(Pixel(0, 0), s.clrSelect);
  Press();
  EXPECT_EQ(Pixel(5, 5), 0xBF8080u);  // the navy accent halfway to white
  MoveTo(40, 5);  // dragged out: the up look, still hovered until the timer says otherwise
  EXPECT_EQ(Pixel(5, 5), s.clrSelectLight);
  Release();
  MoveTo(-5, -5);
  Wait(3);
  site_->SetFocus();
  KeyDown(forms::kKeySpace);  // pressed with the pointer away: outline, no fill
  EXPECT_EQ(Pixel(5, 5), kFace);
  EXPECT_EQ(Pixel(0, 0), s.clrSelect);
}

TEST_F(FrameStylesTest, OvalOutlinedWhileHoveredAndPressedNotDisabled) {
  VemoXPButton& b = HostLook(13, 30, 16);
  EXPECT_TRUE(AllFace());
  MoveTo(15, 8);
  EXPECT_EQ(Pixel(15, 0), kShadow);
  Press();
  EXPECT_EQ(Pixel(15, 0), kDark);
  EXPECT_EQ(Pixel(15, 8), 0xA0A0A0u);  // the face, 32 darker
  Release();
  b.SetEnabled(false);
  EXPECT_TRUE(AllFace());
}

TEST_F(FrameStylesTest, TransparentShowsTheStoredBackground) {
  session_.Form().SetBackColor(0x336699);
  forms::PropertyBag stored;
  stored.WriteInt32("BTYPE", 11);
  stored.WriteString("TX", "");
  site_ = &session_.Host("VemoXPButton1", std::make_unique<VemoXPButton>(), 150, 150, 300, 150,
                         &stored);
  button_ = &static_cast<VemoXPButton&>(site_->Object());
  session_.Show();
  EXPECT_EQ(Pixel(0, 0), 0x336699u);
  EXPECT_EQ(Pixel(19, 9), 0x336699u);
}

}  // namespace
}  // namespace vemo
