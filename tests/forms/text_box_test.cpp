// Text boxes: keyboard editing, selection, clipboard, mouse caret and drag, disabled boxes.
#include "platform/display/headless/script.h"
#include "platform/forms/keys.h"
#include "tests/forms/fixture.h"

namespace formstest {
namespace {

class TextBoxTest : public FormTest {
 protected:
  TextBoxTest() {
    box = &form().AddTextBox("Text1");
    box->Move(480, 1320, 2400, 285);  // pixels 32..192 x 88..107
    other = &form().AddTextBox("Text2");
    other->Move(480, 1680, 1455, 285);
    other->SetTabIndex(1);
    session.Show();
  }
  // Runs blank-separated steps: key names as the script knows them, or "'text" to type.
  void Steps(std::string_view steps) {
    while (!steps.empty()) {
      const std::size_t end = std::min(steps.find(' '), steps.size());
      const std::string_view word = steps.substr(0, end);
      steps.remove_prefix(std::min(end + 1, steps.size()));
      if (word.empty()) continue;
      if (word[0] == '\'') {
        screen().TypeText(word.substr(1));
      } else {
        std::int16_t key = 0, shift = 0;
        ASSERT_TRUE(display::headless::ParseKeyName(word, &key, &shift)) << word;
        screen().TapKey(key, shift);
      }
      screen().Process();
    }
  }

  forms::TextBox* box = nullptr;
  forms::TextBox* other = nullptr;
};

TEST_F(TextBoxTest, KeyboardEditing) {
  const struct {
    const char* steps;
    const char* text;
    const char* selected;
  } cases[] = {
      {"'abc Left Backspace", "ac", ""},
      {"'abc Home Delete", "bc", ""},
      {"'abc End Delete", "abc", ""},
      {"'abc Home Backspace", "abc", ""},
      {"'abcd Shift+Left Shift+Left", "abcd", "cd"},
      {"'abcd Shift+Left Shift+Left Left 'x", "abxcd", ""},
      {"'abcd Shift+Home 'z", "z", ""},
      {"'abcd Home Shift+End Delete", "", ""},
      {"'abc Ctrl+A", "abc", "abc"},
      {"'abc Ctrl+A Backspace", "", ""},
      {"'abc Ctrl+A Ctrl+C End Ctrl+V", "abcabc", ""},
      {"'abc Shift+Left Ctrl+X Home Ctrl+V", "cab", ""},
      {"'\u06F1\u06F2\u06F3 Left Backspace", "\u06F1\u06F3", ""},  // two-byte graphemes
      {"'-3.5 Home Right Shift+End", "-3.5", "3.5"},
  };
  for (const auto& c : cases) {
    box->SetText("");
    box->SetFocus();
    Steps(c.steps);
    EXPECT_EQ(box->Text(), c.text) << c.steps;
    EXPECT_EQ(box->SelText(), c.selected) << c.steps;
  }
}

TEST_F(TextBoxTest, ArrowsFollowTheReadingOrderOfARightToLeftBox) {
  box->SetRightToLeft(true);
  box->SetAlignment(forms::Alignment::Right);
  box->SetText("\u062F\u0644\u062A\u0627");  // four Arabic letters
  box->SetFocus();
  Steps("Home Left 'x");
  EXPECT_EQ(box->Text(), "\u062Fx\u0644\u062A\u0627") << "Left moves on in a right-to-left line";
}

TEST_F(TextBoxTest, ChangeIsRaisedForEveryEdit) {
  int changes = 0;
  box->Change.Connect([&] { ++changes; });
  box->SetFocus();
  Steps("'ab Backspace Left Left Backspace");
  EXPECT_EQ(changes, 3) << "two characters and one deletion; the last Backspace did nothing";
}

TEST_F(TextBoxTest, MousePlacesTheCaretAndDragSelects) {
  box->SetText("12345");
  session.ClickAt(190, 97);  // right of the text: the caret goes to the end
  Steps("'6");
  EXPECT_EQ(box->Text(), "123456");
  session.ClickAt(33, 97);  // at the very start
  Steps("'0");
  EXPECT_EQ(box->Text(), "0123456");
  screen().Advance(1000);
  session.MoveTo(33, 97);
  session.Press();
  session.MoveTo(300, 97);  // beyond the box: the capture keeps the drag going
  session.Release();
  EXPECT_EQ(box->SelText(), "0123456");
  Steps("'z");
  EXPECT_EQ(box->Text(), "z");
}

TEST_F(TextBoxTest, DisabledBoxTakesNoFocusAndNoEditing) {
  box->SetText("X1");
  box->SetEnabled(false);
  other->SetFocus();
  session.ClickAt(60, 97);
  Steps("'9 Backspace");
  EXPECT_EQ(box->Text(), "X1");
  EXPECT_EQ(form().ActiveControl(), other);
  EXPECT_EQ(other->Text(), "") << "9 typed then removed in the focused box";
  EXPECT_THROW(box->SetFocus(), forms::RuntimeError);
  // Its text is drawn in the grey-text colour.
  const gdi::PixelSurface frame = form().Frame();
  int grey = 0;
  const gdi::RECT r = box->PixelRect();
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left + 3; x < r.right - 3; ++x) {
      grey +=
          (frame.pixels[y * frame.stride + x] & 0xFFFFFF) == gdi::GetSysColor(gdi::COLOR_GRAYTEXT);
    }
  }
  EXPECT_GT(grey, 0);
  // A box disabled while it has the focus gives it up.
  other->SetFocus();
  other->SetEnabled(false);
  EXPECT_EQ(form().ActiveControl(), nullptr);
  EXPECT_FALSE(screen().TextInputOn());
}

TEST_F(TextBoxTest, PasteTakesTheFirstLineAndAMegabyteWhole) {
  box->SetFocus();
  screen().SetClipboardText("12\r\n34");
  Steps("Ctrl+V");
  EXPECT_EQ(box->Text(), "12");
  std::string big;
  while (big.size() < (1u << 20)) big += "0123456789";
  screen().SetClipboardText(big);
  Steps("Ctrl+A Ctrl+V End 'x");
  EXPECT_EQ(box->Text().size(), big.size() + 1);
  EXPECT_EQ(box->Text().substr(0, big.size()), big);
}

TEST_F(TextBoxTest, MaxLengthLimitsWhatIsTyped) {
  box->SetMaxLength(3);
  box->SetFocus();
  Steps("'\u06F1\u06F2\u06F3\u06F4");
  EXPECT_EQ(box->Text(), "\u06F1\u06F2\u06F3") << "counted in characters, not bytes";
}

}  // namespace
}  // namespace formstest
