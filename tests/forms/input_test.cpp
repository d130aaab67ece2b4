// Input routing: focus and tab order, mouse capture and click synthesis, double clicks, keys,
// access keys, and the form's own mouse events.
#include "platform/forms/controls/window.h"
#include "platform/forms/error.h"
#include "platform/forms/input/keys.h"
#include "tests/forms/fixture.h"

namespace formstest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A form like the calculator's: boxes, a label, a disabled box, two logging controls.
class InputTest : public FormTest {
 protected:
  InputTest() {
    forms::TextBox& b = form().AddTextBox("TextB");  // tab 0
    b.Move(480, 1320, 1455, 285);
    b.SetTabIndex(0);
    forms::TextBox& c = form().AddTextBox("TextC");  // tab 1
    c.Move(480, 1680, 1455, 285);
    c.SetTabIndex(1);
    forms::Label& label = form().AddLabel("Label1");  // tab 2, never focused
    label.Move(240, 1380, 135, 255);
    label.SetTabIndex(2);
    forms::TextBox& off = form().AddTextBox("TextOff");  // tab 3, disabled
    off.Move(2400, 960, 1050, 285);
    off.SetTabIndex(3);
    off.SetEnabled(false);
    forms::TextBox& a = form().AddTextBox("TextA");  // tab 5
    a.Move(480, 960, 1455, 285);
    a.SetTabIndex(5);
    one = &AddLogging("One", 480, 2280, 1455, 375);  // pixels 32..129 x 152..177
    form().FindControl("One")->SetTabIndex(6);
    two = &AddLogging("Two", 4080, 60, 255, 255);  // pixels 272..289 x 4..21
    form().FindControl("Two")->SetTabIndex(7);
    form().MouseDown.Connect([this](std::int16_t& b2, std::int16_t&, float& x, float& y) {
      log.push_back(fmt::format("Form MouseDown {} {} {}", b2, x, y));
    });
    form().MouseUp.Connect([this](std::int16_t& b2, std::int16_t&, float&, float&) {
      log.push_back(fmt::format("Form MouseUp {}", b2));
    });
    form().Click.Connect([this] { log.push_back("Form Click"); });
    session.Show();
    Take();
  }
  std::string Focus() {
    return form().ActiveControl() != nullptr ? form().ActiveControl()->Name() : "";
  }
  void Key(std::int16_t key, std::int16_t shift = 0) { session.Person().Key(key, shift); }

  LoggingControl* one = nullptr;
  LoggingControl* two = nullptr;
};

TEST_F(InputTest, TabWalksTheTabIndexOrderSkippingWhatCannotTakeTheFocus) {
  EXPECT_EQ(Focus(), "TextB") << "the first control that takes the focus has it at start";
  std::vector<std::string> order;
  for (int i = 0; i < 6; ++i) {
    Key(forms::kKeyTab);
    order.push_back(Focus());
  }
  EXPECT_THAT(order, ElementsAre("TextC", "TextA", "One", "Two", "TextB", "TextC"));
  Key(forms::kKeyTab, forms::kShiftMask);
  EXPECT_EQ(Focus(), "TextB");
  Key(forms::kKeyTab, forms::kShiftMask);
  EXPECT_EQ(Focus(), "Two");
  form().FindControl("One")->SetTabStop(false);
  Key(forms::kKeyTab, forms::kShiftMask);
  EXPECT_EQ(Focus(), "TextA");
  form().FindControl("TextC")->SetVisible(false);
  Key(forms::kKeyTab);
  Key(forms::kKeyTab);
  Key(forms::kKeyTab);
  EXPECT_EQ(Focus(), "TextA") << "an invisible control is skipped";
}

// A person types into a box only once the click gave it the focus: typing meant for a box that
// refused it would land in the box that kept the focus.
TEST_F(InputTest, APersonTypesOnlyIntoTheBoxTheClickFocused) {
  display::headless::Person& person = session.Person();
  const auto& a = form().Get<forms::TextBox>("TextA");
  const auto& off = form().Get<forms::TextBox>("TextOff");
  EXPECT_TRUE(person.Type(a, "1"));
  EXPECT_TRUE(person.Type(a, "23"));  // at the end of what the box holds
  EXPECT_FALSE(person.Type(off, "4"));
  EXPECT_FALSE(person.Clear(off));
  EXPECT_EQ(a.Text(), "123");
  EXPECT_EQ(Focus(), "TextA");
  EXPECT_TRUE(person.Clear(a));
  EXPECT_EQ(a.Text(), "");
}

TEST_F(InputTest, SendKeysTabMovesTheFocusAfterTheCurrentHandler) {
  form().FindControl("One")->SetFocus();
  Take();
  forms::SendKeys("{Tab}");
  EXPECT_EQ(Focus(), "One") << "posted, not handled inside the caller";
  screen().Process();
  EXPECT_EQ(Focus(), "Two");
  forms::SendKeys("+{Tab}");
  screen().Process();
  EXPECT_EQ(Focus(), "One");
  EXPECT_THROW(forms::SendKeys("{NoSuchKey}"), forms::RuntimeError);
}

TEST_F(InputTest, ClickArrivesAfterMouseUpWithTheFocusGivenBeforeMouseDown) {
  session.Person().ClickAt(40, 160);
  EXPECT_THAT(Take(), ElementsAre("One GotFocus", "One MouseDown 1 0 8 8", "One MouseUp 1 0 8 8",
                                  "One Click"));
  session.Person().ClickAt(40, 160, forms::kRightButton);
  EXPECT_THAT(Take(), ElementsAre("One MouseDown 2 0 8 8", "One MouseUp 2 0 8 8", "One Click"));
}

TEST_F(InputTest, CaptureHoldsFromPressToReleaseAndAReleaseOutsideGivesNoClick) {
  one->logMoves = true;
  session.Person().MoveTo(40, 160);
  session.Person().Press();
  session.Person().MoveTo(5, 5);  // over the form, but the control holds the mouse
  session.Person().Release();
  EXPECT_THAT(Take(), ElementsAre("One MouseMove 0 0 8 8", "One GotFocus", "One MouseDown 1 0 8 8",
                                  "One MouseMove 1 0 -27 -147", "One MouseUp 1 0 -27 -147"));
  EXPECT_FALSE(forms::GetCapture());
  session.Person().MoveTo(6, 6);
  EXPECT_THAT(Take(), IsEmpty()) << "the capture ended with the release";
}

TEST_F(InputTest, SetCaptureHoldsTheMouseUntilTheNextRelease) {
  two->logMoves = true;
  forms::SetCapture(two->hWnd());
  session.Person().MoveTo(40, 160);  // over One, but Two holds the mouse
  session.Person().Press();
  session.Person().Release();
  session.Person().MoveTo(41, 160);
  EXPECT_THAT(Take(), ElementsAre("Two MouseMove 0 0 -232 156", "Two GotFocus",
                                  "Two MouseDown 1 0 -232 156", "Two MouseUp 1 0 -232 156"));
  EXPECT_FALSE(forms::GetCapture());
}

TEST_F(InputTest, WindowRegionDecidesWhatIsHit) {
  // Only the top-left 5 x 5 pixels of Two belong to it.
  forms::SetWindowRgn(two->hWnd(), gdi::CreateRectRgn(0, 0, 5, 5), 1);
  session.Person().ClickAt(272 + 10, 4 + 10);
  EXPECT_THAT(Take(), ElementsAre("Form MouseDown 1 4230 210", "Form MouseUp 1", "Form Click"));
  session.Person().ClickAt(272 + 2, 4 + 2);
  EXPECT_THAT(Take(), ElementsAre("Two GotFocus", "Two MouseDown 1 0 2 2", "Two MouseUp 1 0 2 2",
                                  "Two Click"));
  const gdi::POINT o = form().ScreenPosition();
  EXPECT_EQ(forms::WindowFromPoint({o.x + 282, o.y + 14}), form().hWnd());
}

TEST_F(InputTest, DoubleClickReplacesTheSecondPress) {
  session.Person().ClickAt(40, 160);
  session.Person().ClickAt(40, 160);
  EXPECT_THAT(Take(), ElementsAre("One GotFocus", "One MouseDown 1 0 8 8", "One MouseUp 1 0 8 8",
                                  "One Click", "One DblClick", "One MouseUp 1 0 8 8"));
  session.Person().ClickAt(40, 160);
  EXPECT_THAT(Take(), ElementsAre("One MouseDown 1 0 8 8", "One MouseUp 1 0 8 8", "One Click"))
      << "a third press starts over";
  screen().Advance(600);
  session.Person().ClickAt(40, 160);
  EXPECT_THAT(Take(), ElementsAre("One MouseDown 1 0 8 8", "One MouseUp 1 0 8 8", "One Click"))
      << "too late for a double click";
}

TEST_F(InputTest, OnlyPressesOnTheFormsOwnSurfaceReachTheForm) {
  const struct {
    int x, y;
    const char* what;
  } presses[] = {{16, 95, "a label"}, {40, 92, "a text box"}, {170, 70, "a disabled text box"}};
  for (const auto& p : presses) {
    session.Person().ClickAt(p.x, p.y);
    for (const std::string& line : Take()) {
      EXPECT_EQ(line.rfind("Form", 0), std::string::npos) << p.what << ": " << line;
    }
  }
  session.Person().ClickAt(200, 190);
  EXPECT_THAT(Take(), ElementsAre("Form MouseDown 1 3000 2850", "Form MouseUp 1", "Form Click"));
}

// A window manager takes for a move exactly the presses the form would get.
TEST_F(InputTest, TheMoveAreaIsTheFormsOwnSurface) {
  const std::uint32_t window = form().hWnd().value;
  EXPECT_FALSE(screen().FindWindow(window)->moveArea) << "a form that does not ask has none";
  form().Hide();
  form().SetMovedByBackground(true);
  form().Show();
  const auto& movesWindow = screen().FindWindow(window)->moveArea;
  ASSERT_TRUE(movesWindow);
  const struct {
    int x, y;
    bool moves;
    const char* what;
  } points[] = {{200, 190, true, "the background"},
                {16, 95, false, "a label"},
                {40, 92, false, "a text box"},
                {170, 70, false, "a disabled text box"},
                {40, 160, false, "a user control"}};
  for (const auto& p : points) EXPECT_EQ(movesWindow({p.x, p.y}), p.moves) << p.what;
}

TEST_F(InputTest, DisabledControlsGetNoInputAndNoFocus) {
  one->SetSurfaceEnabled(false);
  session.Person().ClickAt(40, 160);
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_EQ(Focus(), "TextB");
}

TEST_F(InputTest, KeysGoToTheFocusedControl) {
  form().FindControl("One")->SetFocus();
  Take();
  Key(forms::kKeySpace);
  Key(forms::kKeyReturn);
  Key(forms::kKeyLeft, forms::kShiftMask);
  EXPECT_THAT(Take(), ElementsAre("One KeyDown 32 0", "One KeyPress 32", "One KeyUp 32 0",
                                  "One KeyDown 13 0", "One KeyPress 13", "One KeyUp 13 0",
                                  "One KeyDown 37 1", "One KeyUp 37 1"));
}

TEST_F(InputTest, ABrokenByteInTypedTextCostsOnlyItself) {
  form().FindControl("One")->SetFocus();
  Take();
  forms::InputEvent text;
  text.type = forms::InputEvent::Type::Text;
  text.text =
      "\xFF"
      "ab";
  screen().PushEvent(text);
  screen().Process();
  EXPECT_THAT(Take(), ElementsAre(::testing::_, "One KeyPress 97", "One KeyPress 98"));
}

TEST_F(InputTest, AccessKeysWithAltOrAloneWhenTheFocusTakesNoCharacters) {
  one->SetAccessKeys("S");
  Key('S', forms::kAltMask);  // from a text box: Alt is needed
  EXPECT_THAT(Take(), ElementsAre("One GotFocus", "One AccessKeyPress 115"));
  EXPECT_EQ(form().Get<forms::TextBox>("TextB").Text(), "");
  form().FindControl("Two")->SetFocus();
  Take();
  Key('S');  // from a control that takes no characters, the key alone
  EXPECT_THAT(Take(), ElementsAre("Two KeyDown 83 0", "Two LostFocus", "One GotFocus",
                                  "One AccessKeyPress 115", "One KeyUp 83 0"));
  form().FindControl("TextB")->SetFocus();
  Key('S');
  EXPECT_EQ(form().Get<forms::TextBox>("TextB").Text(), "s") << "a text box keeps its characters";
}

TEST_F(InputTest, AccessKeysBeyondAsciiFireFromTypedText) {
  one->SetAccessKeys("\xD8\xB3");  // the Persian letter seen
  two->SetAccessKeys("\xD0\x94");  // the Cyrillic capital De, kept as its small letter
  EXPECT_EQ(two->AccessKeys(), "\xD0\xB4");
  form().FindControl("Two")->SetFocus();
  Take();
  const auto type = [&](const char* text) {
    forms::InputEvent e;
    e.type = forms::InputEvent::Type::Text;
    e.text = text;
    screen().PushEvent(e);
    screen().Process();
  };
  type("\xD8\xB3");
  EXPECT_THAT(Take(), ElementsAre("Two LostFocus", "One GotFocus", "One AccessKeyPress 1587"));
  type("\xD0\x94");  // typed as a capital, it is the same key
  EXPECT_THAT(Take(), ElementsAre("One LostFocus", "Two GotFocus", "Two AccessKeyPress 1076"));
  type("\xFF");  // an invalid byte is no one's key
  EXPECT_THAT(Take(), ElementsAre("Two KeyPress -3"));
}

TEST(KeyNames, OneTableForScriptsAndKeystrokes) {
  const struct {
    const char* name;
    std::int16_t code;
  } cases[] = {
      {"Tab", forms::kKeyTab},
      {"TAB", forms::kKeyTab},
      {"Enter", forms::kKeyReturn},
      {"Return", forms::kKeyReturn},
      {"esc", forms::kKeyEscape},
      {"BS", forms::kKeyBack},
      {"Backspace", forms::kKeyBack},
      {"PgDn", forms::kKeyPageDown},
      {"PageUp", forms::kKeyPageUp},
      {"Space", forms::kKeySpace},
      {"F1", forms::kKeyF1},
      {"f12", forms::kKeyF12},
      {"F13", 0},
      {"F", 0},
      {"A", 0},
      {"", 0},
      {"NoSuchKey", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(forms::KeyCodeNamed(c.name), c.code) << c.name;
}

}  // namespace
}  // namespace formstest
