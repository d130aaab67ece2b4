#include <gtest/gtest.h>

#include "button/paint/color.h"
#include "platform/forms/units/units.h"
#include "tests/button/button_fixture.h"
#include "tests/button/canvas.h"

namespace vemo {
namespace {

class LifecycleTest : public test::ButtonFixture {};

TEST_F(LifecycleTest, ANewInstanceStartsWithItsStartValues) {
  VemoXPButton& b = Host();
  const ButtonState& s = b.State();
  EXPECT_EQ(b.Caption(), "VemoXPButton1");
  EXPECT_EQ(b.ButtonType(), 3);
  EXPECT_EQ(b.ColorScheme(), 1);
  EXPECT_TRUE(b.Enabled());
  EXPECT_TRUE(b.ShowFocusRect());
  EXPECT_TRUE(b.UseMaskColor());
  EXPECT_EQ(b.BackColor(), 0xFFFFFFu);
  EXPECT_EQ(b.BackOver(), 0xFFFFFFu);
  EXPECT_EQ(b.ForeColor(), gdi::GetSysColor(gdi::COLOR_BTNTEXT));
  EXPECT_EQ(b.ForeOver(), 0xFF0000u);
  EXPECT_EQ(b.MaskColor(), 0xC0C0C0u);
  EXPECT_EQ(b.FontName(), "Verdana");
  EXPECT_TRUE(s.handFlag);
  EXPECT_EQ(s.ctlWidth, 97);
  EXPECT_EQ(s.ctlHeight, 25);
  EXPECT_TRUE(s.canRedraw);
  EXPECT_EQ(s.lastCaption, "VemoXPButton1");
}

TEST_F(LifecycleTest, AControlWithoutHeightPaintsAtItsFirstSizing) {
  VemoXPButton& b = Host(97, 0);
  b.SetCaption("Go");
  b.SetBackColor(0x123456);
  b.Refresh();
  EXPECT_EQ(b.State().lastCaption, "");
  site_->SetHeight(static_cast<float>(forms::PixelsToTwips(25)));
  EXPECT_EQ(b.State().ctlHeight, 25);
  EXPECT_EQ(b.State().lastCaption, "Go");
}

TEST_F(LifecycleTest, DisableRefreshHoldsEveryPaintUntilRefresh) {
  VemoXPButton& b = Host();
  b.SetButtonType(0);
  b.DisableRefresh();
  Mark();
  b.SetCaption("New");
  b.SetColorScheme(2);
  b.SetBackColor(0x0000FF);
  MoveTo(20, 10);
  EXPECT_FALSE(Painted());
  EXPECT_EQ(b.State().lastCaption, "VemoXPButton1");
  b.Refresh();
  EXPECT_EQ(b.State().lastCaption, "New");
  EXPECT_EQ(Pixel(5, 5), 0xFFFFFFu);  // hovered: the face is BackOver
}

TEST_F(LifecycleTest, HideStopsPaintingAndShowPaintsAgain) {
  VemoXPButton& b = Host();
  b.OnHide();
  Mark();
  b.SetCaption("Hidden");
  EXPECT_FALSE(Painted());
  b.OnShow();
  EXPECT_TRUE(Painted());
}

TEST_F(LifecycleTest, AToggleThatIsOnPaintsPressed) {
  VemoXPButton& b = Host();
  b.SetCheckBoxBehaviour(true);
  b.SetValue(true);
  EXPECT_EQ(b.State().lastState, PaintState::Pressed);
  b.Refresh();
  EXPECT_EQ(b.State().lastState, PaintState::Pressed);
  b.SetValue(false);
  EXPECT_EQ(b.State().lastState, PaintState::Up);
}

TEST_F(LifecycleTest, FocusRectangleInsetByType) {
  VemoXPButton& b = Host(60, 30);
  const struct {
    std::int32_t type;
    gdi::RECT focus;
  } cases[] = {
      {0, {4, 4, 56, 26}},  {3, {4, 4, 56, 26}},  {7, {3, 3, 57, 27}},  {13, {3, 3, 57, 27}},
      {14, {6, 6, 56, 26}}, {15, {4, 4, 56, 26}}, {-1, {4, 4, 56, 26}},
  };
  for (const auto& c : cases) {
    b.SetButtonType(c.type);
    EXPECT_EQ(b.State().rcFocus, c.focus) << c.type;
  }
}

TEST_F(LifecycleTest, WindowShapeByType) {
  VemoXPButton& b = Host(10, 10);
  const struct {
    std::int32_t type;
    std::int64_t pixels;
  } cases[] = {{1, 96},  {14, 96}, {5, 98},   {3, 88},   {4, 88},
               {2, 100}, {0, 100}, {10, 100}, {15, 100}, {-1, 100}};
  for (const auto& c : cases) {
    b.SetButtonType(c.type);
    EXPECT_EQ(gdi::RegionPixelCount(site_->Region()), c.pixels) << c.type;
  }
  b.SetButtonType(5);
  EXPECT_TRUE(gdi::PtInRegion(site_->Region(), 0, 0));
  EXPECT_TRUE(gdi::PtInRegion(site_->Region(), 9, 9));
  EXPECT_FALSE(gdi::PtInRegion(site_->Region(), 9, 0));
  b.SetButtonType(13);
  EXPECT_FALSE(gdi::PtInRegion(site_->Region(), 0, 0));
  EXPECT_TRUE(gdi::PtInRegion(site_->Region(), 5, 5));
}

TEST_F(LifecycleTest, ATinyRoundedControlHasAnEmptyShape) {
  VemoXPButton& b = Host(2, 2);
  b.SetButtonType(1);
  EXPECT_EQ(gdi::RegionPixelCount(site_->Region()), 0);
}

TEST_F(LifecycleTest, HoveredCustomSchemePaintsBackOverAndKeepsBackColor) {
  VemoXPButton& b = Host();
  b.SetButtonType(0);
  b.SetColorScheme(2);
  b.SetBackColor(0x00FF00);
  b.SetBackOver(0x0000FF);
  MoveTo(20, 10);
  EXPECT_EQ(Pixel(5, 5), 0x0000FFu);
  EXPECT_EQ(b.BackColor(), 0x00FF00u);
  EXPECT_EQ(b.State().clrFace, 0x00FF00u);
}

TEST_F(LifecycleTest, TerminateStopsTheHoverTimer) {
  VemoXPButton& b = Host();
  MoveTo(20, 10);
  ASSERT_TRUE(b.OverTimerEnabled());
  b.OnTerminate();
  EXPECT_FALSE(b.OverTimerEnabled());
  TakeLog();
  MoveTo(-5, -5);
  Wait(10);
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(LifecycleTest, NoPaintLeavesAnObjectBehind) {
  VemoXPButton& b = Host(97, 25, false);
  forms::TextBox& other = session_.Form().AddTextBox("Text1");
  other.Move(0, 1500, 1500, 300);
  session_.Show();
  session_.Form().SetDefaultControl(site_);
  b.SetSpecialEffect(1);
  const std::vector<int> before = support::LiveObjectCounts();
  for (std::int32_t type = -1; type <= 15; ++type) {
    SCOPED_TRACE(type);
    b.SetButtonType(type);
    site_->SetFocus();
    MoveTo(20, 10);  // hover
    Press();         // pressed
    Release();
    other.SetFocus();
    b.SetEnabled(false);
    b.Refresh();  // disabled
    b.SetEnabled(true);
    MoveTo(-5, -5);
    Wait(3);
    EXPECT_EQ(support::LiveObjectCounts(), before);
  }
}

TEST_F(LifecycleTest, ATransparentButtonStoresTheParentPixelsUnderIt) {
  // A form picture whose every pixel tells where it is.
  std::vector<std::uint32_t> bits(200 * 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) bits[static_cast<std::size_t>(y * 200 + x)] = gdi::RGB(x, y, 7);
  session_.Form().SetPicture(
      forms::Picture::FromBitmap(gdi::CreateBitmap(200, 100, 1, 32, bits.data())));
  forms::PropertyBag stored;
  stored.WriteInt32("BTYPE", 11);
  site_ =
      &session_.Host("VemoXPButton1", std::make_unique<VemoXPButton>(), {20, 30, 60, 42}, &stored);
  session_.Show();
  auto& b = static_cast<VemoXPButton&>(site_->Object());
  const int dcs = gdi::LiveObjectCount(gdi::ObjectKind::DC);
  const int bitmaps = gdi::LiveObjectCount(gdi::ObjectKind::Bitmap);
  const ButtonState& s = b.State();
  ASSERT_TRUE(s.bgDC);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(gdi::GetPixel(s.bgDC, x, y) & 0xFFFFFF, gdi::RGB(20 + x, 30 + y, 7))
          << x << "," << y;
  // The capture's own resizes changed nothing.
  EXPECT_FALSE(s.inCapture);
  EXPECT_EQ(s.ctlHeight, 12);
  EXPECT_EQ(site_->PixelRect(), (gdi::RECT{20, 30, 60, 42}));
  EXPECT_EQ(s.rcFocus, (gdi::RECT{3, 3, 37, 9}));

  b.Refresh();  // captures again, into the same store
  EXPECT_EQ(b.State().ctlHeight, 12);
  b.OnTerminate();
  EXPECT_FALSE(b.State().bgDC);
  EXPECT_EQ(gdi::LiveObjectCount(gdi::ObjectKind::DC), dcs - 1);
  EXPECT_EQ(gdi::LiveObjectCount(gdi::ObjectKind::Bitmap), bitmaps - 1);
}

TEST_F(LifecycleTest, NoStoreWithoutAFirstShowAsTransparent) {
  VemoXPButton& b = Host();
  b.SetButtonType(11);  // captures into no store: nothing happens
  EXPECT_FALSE(b.State().bgDC);
  EXPECT_EQ(b.State().ctlHeight, 25);
  EXPECT_EQ(site_->PixelRect().bottom - site_->PixelRect().top, 25);
}

TEST_F(LifecycleTest, TheParentSchemeTakesTheFormsColours) {
  VemoXPButton& b = Host();
  session_.Form().SetBackColor(0x336699);
  session_.Form().SetForeColor(0x0000FF);
  b.SetColorScheme(4);
  EXPECT_EQ(b.State().clrFace, 0x336699u);
  EXPECT_EQ(b.State().clrText, 0x0000FFu);
  EXPECT_EQ(b.State().clrTextOver, 0x0000FFu);
}

TEST(UnhostedButton, RunsQuietlyAndLeavesNothingBehind) {
  const std::vector<int> before = support::LiveObjectCounts();
  {
    VemoXPButton b;
    b.OnInitialize();
    b.OnInitProperties();
    b.SetButtonType(11);
    b.OnResize();
    b.OnShow();  // a store of no size cannot be made; the capture has nothing to copy
    b.SetCaption("x");
    b.Refresh();
    EXPECT_EQ(b.State().ctlHeight, 0);
    EXPECT_EQ(b.State().lastCaption, "");
    b.OnTerminate();
  }
  EXPECT_EQ(support::LiveObjectCounts(), before);
}

}  // namespace
}  // namespace vemo
