// Timers on the virtual clock, modal message boxes, and errors that escape handlers.
#include "platform/forms/application/timer.h"
#include "platform/forms/error.h"
#include "tests/forms/fixture.h"

namespace formstest {
namespace {

using ::testing::ElementsAre;

TEST_F(FormTest, TimerTicksAtEachIntervalOfTheVirtualClock) {
  session.Show();
  forms::Timer timer;
  std::vector<std::uint64_t> ticks;
  timer.Tick.Connect([&] { ticks.push_back(screen().NowMs()); });
  timer.SetInterval(3);
  screen().Advance(10);
  EXPECT_TRUE(ticks.empty()) << "a disabled timer does not tick";
  const std::uint64_t start = screen().NowMs();
  timer.SetEnabled(true);
  screen().Advance(10);
  EXPECT_THAT(ticks, ElementsAre(start + 3, start + 6, start + 9));
  timer.SetInterval(0);
  screen().Advance(10);
  EXPECT_EQ(ticks.size(), 3u) << "interval 0 never ticks";
}

TEST_F(FormTest, ATimerCanStopItselfFromItsTick) {
  session.Show();
  forms::Timer timer;
  int count = 0;
  timer.Tick.Connect([&] {
    if (++count == 2) timer.SetEnabled(false);
  });
  timer.SetInterval(5);
  timer.SetEnabled(true);
  screen().Advance(100);
  EXPECT_EQ(count, 2);
}

TEST_F(FormTest, APointerWatchingTimerTicksOnlyWhenTheWindowUnderThePointerChanged) {
  LoggingControl& left = AddLogging("Left", 0, 0, 600, 600);
  AddLogging("Right", 900, 0, 600, 600);
  session.Show();
  session.Person().MoveTo(20, 20);
  forms::Timer timer;
  std::vector<std::uint64_t> ticks;
  timer.Tick.Connect([&] { ticks.push_back(screen().NowMs()); });
  timer.SetInterval(3);
  timer.SetWatchesPointer(true);
  const std::uint64_t start = screen().NowMs();
  timer.SetEnabled(true);
  // Days on the virtual clock with the pointer at rest: one tick, and no step per interval.
  screen().Advance(2'000'000'000);
  EXPECT_THAT(ticks, ElementsAre(start + 3));
  session.Person().MoveTo(70, 20);  // onto Right
  screen().Advance(10);
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_EQ((ticks[1] - start) % 3, 0u) << "the tick keeps its interval's rhythm";
  session.Person().MoveTo(75, 25);  // still Right
  screen().Advance(10);
  EXPECT_EQ(ticks.size(), 2u);
  session.Person().MoveTo(20, 20);  // back onto Left
  screen().Advance(10);
  EXPECT_EQ(ticks.size(), 3u);
  left.Extender().SetVisible(false);  // the windows change under a pointer at rest
  screen().Advance(10);
  EXPECT_EQ(ticks.size(), 4u);
}

TEST_F(FormTest, MessageBoxIsModalAndTheHandlerGoesOnAfterIt) {
  forms::Application::Get().SetTitle("quadcalc");
  forms::TextBox& box = form().AddTextBox("Text1");
  box.Move(0, 1500, 1500, 285);
  std::vector<std::string> order;
  // The form's click shows a message box, then writes the box.
  form().Click.Connect([&] {
    forms::MsgBox("please Enter A number");
    box.SetText("after");
  });
  form().MouseDown.Connect(
      [&](std::int16_t&, std::int16_t&, float&, float&) { order.push_back("form pressed"); });
  form().DblClick.Connect([&] { order.push_back("form double-clicked"); });
  box.Change.Connect([&] { order.push_back("text changed"); });
  screen().SetMessageBoxHook([&](const auto& message) {
    order.push_back("box up: " + message.text);
    // A press while the box is up waits until it is closed and the handler is done.
    screen().PressButton(1);
    screen().ReleaseButton(1);
    order.push_back("text while up: " + box.Text());
  });
  session.Show();
  session.Person().ClickAt(10, 10);
  screen().SetMessageBoxHook(nullptr);
  EXPECT_THAT(order, ElementsAre("form pressed", "box up: please Enter A number",
                                 "text while up: ", "text changed", "form double-clicked"));
  ASSERT_EQ(screen().Messages().size(), 1u);
  EXPECT_EQ(screen().Messages()[0].caption, "quadcalc");
  EXPECT_EQ(screen().Messages()[0].text, "please Enter A number");
}

TEST_F(FormTest, AnErrorEscapingAHandlerIsShownAndTheLoopGoesOn) {
  form().Click.Connect([] { throw forms::RuntimeError(forms::kErrDivisionByZero); });
  int clicks = 0;
  form().Click.Connect([&] { ++clicks; });
  session.Show();
  session.Person().ClickAt(5, 5);
  forms::Timer timer;
  timer.Tick.Connect([] { throw forms::RuntimeError(forms::kErrOverflow); });
  timer.SetInterval(10);
  timer.SetEnabled(true);
  screen().Advance(10);
  timer.SetEnabled(false);
  ASSERT_EQ(screen().Messages().size(), 2u);
  EXPECT_EQ(screen().Messages()[0].text, "Run-time error '11': Division by zero");
  EXPECT_EQ(screen().Messages()[1].text, "Run-time error '6': Overflow");
  EXPECT_EQ(clicks, 0) << "the raise stopped at the handler that failed";
  screen().Advance(1000);
  session.Person().ClickAt(6, 6);  // the loop still delivers input
  EXPECT_EQ(screen().Messages().size(), 3u);
}

TEST_F(FormTest, TheToolTipShowsAfterTheHoverDelay) {
  forms::TextBox& box = form().AddTextBox("Text2");
  box.Move(1500, 1500, 1455, 285);
  box.SetToolTipText("x2 ضريب");
  session.Show();
  const gdi::PixelSurface before = form().Frame();
  const std::vector<std::uint32_t> plain(before.pixels,
                                         before.pixels + before.width * before.height);
  session.Person().MoveTo(110, 105);
  screen().Advance(forms::MouseRouter::kToolTipDelayMs - 1);
  gdi::PixelSurface frame = form().Frame();
  EXPECT_TRUE(std::equal(plain.begin(), plain.end(), frame.pixels)) << "not yet";
  screen().Advance(1);
  frame = form().Frame();
  EXPECT_FALSE(std::equal(plain.begin(), plain.end(), frame.pixels)) << "the tip is drawn";
  session.Person().MoveTo(5, 5);
  frame = form().Frame();
  EXPECT_TRUE(std::equal(plain.begin(), plain.end(), frame.pixels)) << "gone with the cursor";
}

}  // namespace
}  // namespace formstest
