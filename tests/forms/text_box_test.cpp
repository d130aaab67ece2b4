// Text boxes: keyboard editing, selection, clipboard, mouse caret and drag, disabled boxes, and
// what a desktop text entry adds: undo, words, double and triple clicks, the primary selection
// and the context menu.
#include "platform/display/headless/script.h"
#include "platform/forms/input/keys.h"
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
        session.Person().TypeText(word.substr(1));
      } else {
        std::int16_t key = 0, shift = 0;
        ASSERT_TRUE(display::headless::ParseKeyName(word, &key, &shift)) << word;
        session.Person().Key(key, shift);
      }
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
      // what a desktop text entry adds: undo and redo grouped by words, moves and deletions by
      // words
      // typing is undone a word (with the blanks after it) at a time
      {"'12 Space '34 Space '56 Ctrl+Z", "12 34 ", ""},
      {"'12 Space '34 Space '56 Ctrl+Z Ctrl+Z", "12 ", ""},
      {"'12 Space '34 Ctrl+Z Ctrl+Z Ctrl+Z", "", ""},
      {"'12 Space '34 Ctrl+Z Ctrl+Shift+Z", "12 34", ""},
      {"'12 Space '34 Ctrl+Z Ctrl+Y", "12 34", ""},
      {"'ab Ctrl+Z 'c Ctrl+Y", "c", ""},               // a new edit ends the redo
      {"'abc Backspace Backspace Ctrl+Z", "abc", ""},  // the run of deletions is one step
      {"'ab Left 'x Ctrl+Z", "ab", ""},                // a caret move starts a step
      {"'abc Ctrl+A Ctrl+X Ctrl+Z", "abc", "abc"},     // the selection comes back too
      {"'abc Ctrl+A 'z Ctrl+Z Ctrl+Y", "z", ""},
      // words: Ctrl+Left to a word's start, Ctrl+Right to its end
      {"'one Space 'two Ctrl+Left 'x", "one xtwo", ""},
      {"'one Space 'two Ctrl+Left Ctrl+Left Ctrl+Right 'x", "onex two", ""},
      {"'one Space 'two Ctrl+Shift+Left", "one two", "two"},
      {"'one Space 'two Home Ctrl+Shift+Right", "one two", "one"},
      {"'a-b Ctrl+Left Ctrl+Left 'x", "xa-b", ""},
      {"'one Space 'two Ctrl+Backspace", "one ", ""},
      {"'one Space 'two Home Ctrl+Delete", " two", ""},
      {"'-12.5 Ctrl+Backspace", "-", ""},  // a number with its point is one word
      {"'1,5 Space 'x Ctrl+Left Ctrl+Left 'y", "y1,5 x", ""},
      {"'one Space 'two Shift+Left Ctrl+Backspace", "one tw", ""},  // a selection goes whole
      {"'\u0645\u06CC\u200C\u0628\u0627 Ctrl+Backspace", "", ""},   // ZWNJ inside a Persian word
      // numbers as pasted: the marks inside belong to them, U+2212 is a minus
      {"'\u22123.5 Ctrl+Backspace", "\u2212", ""},
      {"'\u200F1\u066C000\u200F Ctrl+Backspace", "\u200F", ""},
      {"'1\u200F2 Space 'x Ctrl+Left Ctrl+Left 'y", "y1\u200F2 x", ""},
      {"'\u061C12 Ctrl+Backspace", "\u061C", ""},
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
  session.Person().ClickAt(190, 97);  // right of the text: the caret goes to the end
  Steps("'6");
  EXPECT_EQ(box->Text(), "123456");
  session.Person().ClickAt(33, 97);  // at the very start
  Steps("'0");
  EXPECT_EQ(box->Text(), "0123456");
  screen().Advance(1000);
  session.Person().MoveTo(33, 97);
  session.Person().Press();
  session.Person().MoveTo(300, 97);  // beyond the box: the capture keeps the drag going
  session.Person().Release();
  EXPECT_EQ(box->SelText(), "0123456");
  Steps("'z");
  EXPECT_EQ(box->Text(), "z");
}

TEST_F(TextBoxTest, DisabledBoxTakesNoFocusAndNoEditing) {
  box->SetText("X1");
  box->SetEnabled(false);
  other->SetFocus();
  session.Person().ClickAt(60, 97);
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

TEST_F(TextBoxTest, PasteTakesTheFirstLineUpToTheMegabyteABoxHolds) {
  constexpr std::size_t kMax = forms::TextBox::kMaxTextBytes;
  box->SetFocus();
  screen().SetClipboardText("12\r\n34");
  Steps("Ctrl+V");
  EXPECT_EQ(box->Text(), "12");
  EXPECT_EQ(screen().Beeps(), 0);
  // Past the limit a paste is cut between characters and a key is refused, each with a beep.
  std::string big(kMax - 1, '0');
  big += "\u06F1";
  screen().SetClipboardText(big);
  Steps("Ctrl+A Ctrl+V");
  EXPECT_EQ(box->Text(), big.substr(0, kMax - 1));
  EXPECT_EQ(screen().Beeps(), 1);
  Steps("End 'x 'y");
  EXPECT_EQ(box->Text(), big.substr(0, kMax - 1) + "x");
  EXPECT_EQ(screen().Beeps(), 2);
  Steps("Backspace Backspace 'y");
  EXPECT_EQ(box->Text().size(), kMax - 1);
  EXPECT_EQ(screen().Beeps(), 2);
  // The program's text is cut there too.
  box->SetText(std::string(kMax - 1, 'a') + "\u06F1\u06F2");
  EXPECT_EQ(box->Text(), std::string(kMax - 1, 'a'));
}

TEST_F(TextBoxTest, MaxLengthLimitsWhatIsTyped) {
  box->SetMaxLength(3);
  box->SetFocus();
  // Counted in characters, not bytes, through edits, undo and a text set by the program.
  const struct {
    const char* steps;
    const char* text;
    int beeps;
  } cases[] = {
      {"'\u06F1\u06F2\u06F3\u06F4", "\u06F1\u06F2\u06F3", 1},
      {"'\u06F1\u06F2\u06F3 Backspace 'xy", "\u06F1\u06F2x", 1},
      {"'abc Ctrl+A 'de 'fg", "def", 1},
      {"'ab Ctrl+Z '\u06F1\u06F2\u06F3", "\u06F1\u06F2\u06F3", 0},
      {"'abc Shift+Left '\u06F1\u06F2", "ab\u06F1", 1},
      // Bytes that are not UTF-8 come in as U+FFFD: two arriving apart never join into one.
      {"'\xdb '\xbf 'x 'y", "\uFFFD\uFFFDx", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    box->SetText("");
    const int before = screen().Beeps();
    Steps(c.steps);
    EXPECT_EQ(box->Text(), c.text);
    EXPECT_EQ(screen().Beeps() - before, c.beeps);
  }
  box->SetText("abcd");  // the program may set more; typing then takes nothing
  Steps("End Backspace 'x");
  EXPECT_EQ(box->Text(), "abc");
}

TEST_F(TextBoxTest, WordMovesGoTheVisualWayInARightToLeftBox) {
  box->SetRightToLeft(true);
  box->SetAlignment(forms::Alignment::Right);
  box->SetText("\u062F\u0644 \u062A\u0627");  // two Arabic words, read right to left
  box->SetFocus();
  Steps("Home Ctrl+Left 'x");
  EXPECT_EQ(box->Text(), "\u062F\u0644x \u062A\u0627") << "Ctrl+Left goes on to the word's end";
  Steps("End Ctrl+Right 'y");
  EXPECT_EQ(box->Text(), "\u062F\u0644x y\u062A\u0627") << "Ctrl+Right goes back a word";
}

TEST_F(TextBoxTest, DoubleClickSelectsAWordAndTripleClickAllAsThePrimarySelection) {
  box->SetText("12 34");
  session.Person().ClickAt(180, 97);  // right of the text: the caret at the end, in the word "34"
  session.Person().ClickAt(180, 97);
  EXPECT_EQ(box->SelText(), "34");
  EXPECT_EQ(screen().PrimarySelectionText(), "34");
  session.Person().ClickAt(180, 97);
  EXPECT_EQ(box->SelText(), "12 34");
  EXPECT_EQ(screen().PrimarySelectionText(), "12 34");
  screen().Advance(1000);
  session.Person().ClickAt(180, 97);  // later: one click again, which places the caret
  EXPECT_EQ(box->SelText(), "");
  // Selecting with the keyboard offers it too; a middle click pastes it where it is clicked.
  Steps("Home Shift+Right Shift+Right");
  EXPECT_EQ(screen().PrimarySelectionText(), "12");
  other->SetText("ab");
  const gdi::RECT r = other->PixelRect();
  session.Person().MoveTo(r.right - 5, (r.top + r.bottom) / 2);
  session.Person().Press(forms::kMiddleButton);
  session.Person().Release(forms::kMiddleButton);
  EXPECT_EQ(other->Text(), "ab12");
  EXPECT_EQ(form().ActiveControl(), other);
  EXPECT_EQ(screen().ClipboardText(), "") << "the clipboard is not the primary selection";
}

TEST_F(TextBoxTest, ContextMenuActsOnTheBoxByMouseAndKeyboard) {
  box->SetFocus();
  Steps("'abc Shift+Left");  // "c" selected
  const auto open = [&] {
    session.Person().MoveTo(100, 97);
    session.Person().Press(forms::kRightButton);
    session.Person().Release(forms::kRightButton);
  };
  open();
  ASSERT_NE(form().OpenMenu(), nullptr);
  const auto& items = form().OpenMenu()->Items();
  ASSERT_EQ(items.size(), 8u);
  const bool enabled[] = {true, false, true, true, false, true, false, true};
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].enabled, enabled[i]) << "item " << i << " " << items[i].label;
  }
  EXPECT_EQ(items[4].label, "چسباندن") << "Paste, off while the clipboard is empty";
  // Down to Cut (past Undo and the separator), Return: "c" goes to the clipboard.
  Steps("Down Down Return");
  EXPECT_EQ(form().OpenMenu(), nullptr);
  EXPECT_EQ(box->Text(), "ab");
  EXPECT_EQ(screen().ClipboardText(), "c");
  // Typing while the menu is open does not reach the box; Escape closes it.
  open();
  Steps("'zz Escape");
  EXPECT_EQ(form().OpenMenu(), nullptr);
  EXPECT_EQ(box->Text(), "ab");
  // Shift+F10 opens it from the keyboard; End is Select All.
  Steps("Shift+F10 End Return");
  EXPECT_EQ(box->SelText(), "ab");
  // A click on an item: Undo (the first item) brings the cut "c" back.
  open();
  const gdi::RECT m = form().OpenMenu()->Bounds();
  session.Person().MoveTo((m.left + m.right) / 2, m.top + 10);  // client pixels
  session.Person().Press();
  session.Person().Release();
  EXPECT_EQ(box->Text(), "abc");
  // A press outside closes it and does nothing else.
  open();
  session.Person().ClickAt(300, 10);
  EXPECT_EQ(form().OpenMenu(), nullptr);
  EXPECT_EQ(box->Text(), "abc");
}

}  // namespace
}  // namespace formstest
