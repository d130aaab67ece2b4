// The rows of the interaction table in button/interaction.cpp, as a host sees them.
#include <gtest/gtest.h>

#include "platform/forms/application/application.h"
#include "platform/forms/units/units.h"
#include "tests/button/button_fixture.h"

namespace vemo {
namespace {

using Log = std::vector<std::string>;

class InteractionTest : public test::ButtonFixture {};

TEST_F(InteractionTest, HoverStartsOnAMoveAndEndsAtTheTickThatFindsTheCursorGone) {
  VemoXPButton& b = Host();
  MoveTo(20, 10);
  EXPECT_EQ(TakeLog(), (Log{"MouseOver"}));
  EXPECT_TRUE(b.State().isOver);
  EXPECT_TRUE(b.OverTimerEnabled());

  Mark();
  MoveTo(21, 11);  // still hovering: the skip test turns the paint away
  EXPECT_FALSE(Painted());
  Wait(10);
  EXPECT_TRUE(TakeLog().empty());

  MoveTo(-5, -5);  // onto the form beside the button
  Wait(3);
  EXPECT_EQ(TakeLog(), (Log{"MOUSEOUT"}));
  EXPECT_FALSE(b.State().isOver);
  EXPECT_FALSE(b.OverTimerEnabled());
}

struct ClickCase {
  std::int16_t button;
  bool pressedLook;
  Log log;
};

class ClickTest : public test::ButtonFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, PressLookAndClickByButton) {
  const ClickCase& c = GetParam();
  VemoXPButton& b = Host();
  MoveTo(20, 10);
  TakeLog();
  Press(c.button);
  EXPECT_EQ(b.State().lastState, c.pressedLook ? PaintState::Pressed : PaintState::Up);
  Release(c.button);
  EXPECT_EQ(b.State().lastState, PaintState::Up);
  EXPECT_EQ(TakeLog(), c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ClickTest,
    ::testing::Values(ClickCase{1, true, {"MouseDown 1 20,10", "MouseUp 1 20,10", "Click"}},
                      ClickCase{2, false, {"MouseDown 2 20,10", "MouseUp 2 20,10"}},
                      ClickCase{4, true, {"MouseDown 4 20,10", "MouseUp 4 20,10"}}));

TEST_F(InteractionTest, AHostThatTurnsTheButtonIntoTheRightOneSuppressesPressAndClick) {
  VemoXPButton& b = Host();
  b.MouseDown.Connect([](std::int16_t& button, std::int16_t&, float&, float&) { button = 2; });
  MoveTo(20, 10);
  Press();
  EXPECT_EQ(b.State().lastState, PaintState::Up);
  Release();
  EXPECT_EQ(TakeLog(), (Log{"MouseOver", "MouseDown 1 20,10", "MouseUp 1 20,10"}));
}

TEST_F(InteractionTest, SpaceClicksOnlyWhenTheLastKeyDownWasSpace) {
  VemoXPButton& b = Host();
  KeyDown(forms::kKeySpace);
  EXPECT_EQ(b.State().lastState, PaintState::Pressed);
  KeyDown(forms::kKeyA);
  KeyUp(forms::kKeySpace);
  EXPECT_EQ(TakeLog(), (Log{"KeyDown 32", "KeyDown 65", "KeyUp 32"}));

  KeyDown(forms::kKeySpace);
  KeyUp(forms::kKeySpace);
  EXPECT_EQ(b.State().lastState, PaintState::Up);
  // The last key down is never cleared: another Space release clicks again.
  KeyUp(forms::kKeySpace);
  EXPECT_EQ(TakeLog(), (Log{"KeyDown 32", "KeyUp 32", "Click", "KeyUp 32", "Click"}));
}

TEST_F(InteractionTest, AHostThatZeroesTheKeyCodeSuppressesPressClickAndNavigation) {
  VemoXPButton& b = Host(97, 25, false);
  forms::TextBox& next = session_.Form().AddTextBox("Text1");
  next.Move(0, 1500, 1500, 300);
  next.SetTabIndex(1);
  session_.Show();
  site_->SetFocus();
  b.KeyDown.Connect([](std::int16_t& code, std::int16_t&) { code = 0; });
  KeyDown(forms::kKeySpace);
  EXPECT_EQ(b.State().lastState, PaintState::Up);
  KeyUp(forms::kKeySpace);
  KeyDown(forms::kKeyRight);
  EXPECT_EQ(session_.Form().ActiveControl(), site_);
  EXPECT_EQ(TakeLog(), (Log{"KeyDown 32", "KeyUp 32", "KeyDown 39"}));
}

TEST_F(InteractionTest, ArrowsMoveTheFocusAlongTheTabOrder) {
  Host(97, 25, false);
  forms::TextBox& before = session_.Form().AddTextBox("Text1");
  forms::TextBox& after = session_.Form().AddTextBox("Text2");
  before.Move(0, 1500, 1500, 300);
  after.Move(0, 2000, 1500, 300);
  before.SetTabIndex(0);
  site_->SetTabIndex(1);
  after.SetTabIndex(2);
  session_.Show();
  const struct {
    std::int16_t key;
    forms::Control* to;
  } cases[] = {{forms::kKeyRight, &after},
               {forms::kKeyDown, &after},
               {forms::kKeyLeft, &before},
               {forms::kKeyUp, &before},
               {forms::kKeyHome, site_}};
  for (const auto& c : cases) {
    site_->SetFocus();
    KeyDown(c.key);
    KeyUp(c.key);
    EXPECT_EQ(session_.Form().ActiveControl(), c.to) << c.key;
  }
}

TEST_F(InteractionTest, FocusRepaintsTheLastState) {
  VemoXPButton& b = Host(97, 25, false);
  forms::TextBox& other = session_.Form().AddTextBox("Text1");
  other.Move(0, 1500, 1500, 300);
  session_.Show();
  site_->SetFocus();
  EXPECT_TRUE(b.State().hasFocus);
  Mark();
  other.SetFocus();
  EXPECT_FALSE(b.State().hasFocus);
  EXPECT_TRUE(Painted());
}

TEST_F(InteractionTest, AToggleFlipsAtEveryClickAndStaysPressedWhileOn) {
  VemoXPButton& b = Host();
  b.SetCheckBoxBehaviour(true);
  MoveTo(20, 10);
  for (const bool expected : {true, false, true}) {
    Press();
    Release();
    Wait(1000);  // apart enough not to make a double click
    EXPECT_EQ(b.Value(), expected);
    EXPECT_EQ(b.State().lastState, expected ? PaintState::Pressed : PaintState::Up);
  }
  MoveTo(-5, -5);
  Wait(3);  // MOUSEOUT repaints the up state, which a toggle that is on shows pressed
  EXPECT_EQ(b.State().lastState, PaintState::Pressed);
}

TEST_F(InteractionTest, DraggingOutAndBackInShowsUpOutsideAndPressedInside) {
  VemoXPButton& b = Host();
  MoveTo(20, 10);
  Press();
  EXPECT_EQ(b.State().lastState, PaintState::Pressed);
  MoveTo(120, 10);  // outside, the button still holds the capture
  EXPECT_EQ(b.State().lastState, PaintState::Up);
  MoveTo(30, 10);
  EXPECT_EQ(b.State().lastState, PaintState::Pressed);
  EXPECT_FALSE(b.State().isOver);  // the drag turned the hover look off
  Release();
  EXPECT_EQ(TakeLog(), (Log{"MouseOver", "MouseDown 1 20,10", "MouseUp 1 30,10", "Click"}));
  // No MOUSEOUT came, yet the next plain move starts hovering again.
  MoveTo(31, 10);
  EXPECT_EQ(TakeLog(), (Log{"MouseOver"}));
}

// A move that changes nothing is turned away by comparing caption versions, so a caption
// written without a paint (a property load) must still show at the next move.
TEST_F(InteractionTest, ACaptionLoadedWithoutAPaintShowsAtTheNextDragMove) {
  VemoXPButton& b = Host();
  MoveTo(20, 10);
  Press();
  forms::PropertyBag bag;
  bag.WriteString("TX", "Solve");
  b.OnReadProperties(bag);
  EXPECT_EQ(b.State().lastCaption, "VemoXPButton1") << "the load paints nothing";
  Mark();
  MoveTo(21, 10);
  EXPECT_TRUE(Painted());
  EXPECT_EQ(b.State().lastCaption, "Solve");
  Mark();
  MoveTo(22, 10);
  EXPECT_FALSE(Painted()) << "the next move changes nothing again";
}

TEST_F(InteractionTest, AWindowMovedOverTheHoveredButtonEndsTheHover) {
  Host();
  MoveTo(20, 10);
  TakeLog();
  forms::Form cover("Cover");
  cover.SetStartCentered(false);
  cover.SetClientSize(3000, 3000);
  const gdi::POINT at = session_.Form().ScreenPosition();
  cover.SetLeft(static_cast<float>(forms::PixelsToTwips(at.x)));
  cover.SetTop(static_cast<float>(forms::PixelsToTwips(at.y)));
  cover.Show();
  Wait(3);
  EXPECT_EQ(TakeLog(), (Log{"MOUSEOUT"}));
}

TEST_F(InteractionTest, ADoubleClickRaisesOneClickAndAPressAtZero) {
  Host();
  MoveTo(20, 10);
  TakeLog();
  Press();
  Release();
  Press();
  Release();
  EXPECT_EQ(TakeLog(), (Log{"MouseDown 1 20,10", "MouseUp 1 20,10", "Click", "MouseDown 1 0,0",
                            "MouseUp 1 20,10"}));
}

TEST_F(InteractionTest, AmbientChangesRepaintExceptTheCustomScheme) {
  VemoXPButton& b = Host();
  gdi::SetSysColor(gdi::COLOR_BTNFACE, 0x112233);
  forms::Application::Get().SystemColorsChanged();
  EXPECT_EQ(b.State().clrFace, 0x112233u);

  b.SetColorScheme(2);
  const gdi::COLORREF face = b.State().clrFace;
  Mark();
  gdi::SetSysColor(gdi::COLOR_BTNFACE, 0x445566);
  forms::Application::Get().SystemColorsChanged();
  EXPECT_FALSE(Painted());
  EXPECT_EQ(b.State().clrFace, face);
}

TEST_F(InteractionTest, TheAccessKeyClicksAndFlipsAToggle) {
  VemoXPButton& b = Host();
  b.SetCaption("&Go");
  b.SetCheckBoxBehaviour(true);
  TakeLog();
  session_.Person().Key(forms::kKeyA + ('G' - 'A'), forms::kAltMask);
  EXPECT_EQ(TakeLog(), (Log{"Click"}));
  EXPECT_TRUE(b.Value());
  EXPECT_EQ(b.State().lastButton, 1);
}

TEST_F(InteractionTest, ACharacterKeyRaisesKeyPressOnly) {
  VemoXPButton& b = Host();
  b.SetCaption("Go");
  TakeLog();
  session_.Person().TypeText("x");
  EXPECT_EQ(TakeLog(), (Log{"KeyDown 88", "KeyPress 120", "KeyUp 88"}));
  EXPECT_EQ(b.State().lastState, PaintState::Up);
}

}  // namespace
}  // namespace vemo
