// The calculator as a screen reader sees and drives it, through the accessibility model alone.
#include <sstream>
#include <string>
#include <vector>

#include "button/vemo_xp_button.h"
#include "platform/display/headless/script.h"
#include "platform/forms/accessibility/message_box_access.h"
#include "platform/forms/hosting/user_control_site.h"
#include "tests/app/calculator_fixture.h"

namespace app_test {
namespace {

using forms::Accessible;
using forms::AccessibleText;

class CalculatorAccess : public Calculator {
 protected:
  std::string Tree() {
    std::istringstream script("a11y\n");
    std::ostringstream out, err;
    EXPECT_EQ(display::headless::RunScript(script, Form(), Screen(), out, err), 0) << err.str();
    return out.str();
  }
  Accessible& Object(std::string_view name) { return Form().Get<forms::Control>(name); }
  AccessibleText& TextOf(std::string_view name) { return *Object(name).TextInterface(); }
};

TEST_F(CalculatorAccess, TheTreeNamesEveryControlWithItsRoleStatesAndText) {
  const std::string tree = Tree();
  // ID, role, name, states, text: each a line of the tree under the frame.
  const std::vector<std::string> rows = {
      "  Form1\tframe\tماشين حساب معادله درجه دوم\tenabled visible showing active\t",
      "    Text2\tentry\tA\tenabled focusable editable visible showing single-line\t",
      "    Text1\tentry\tB\tenabled focusable focused editable visible showing single-line\t",
      "    Text3\tentry\tC\tenabled focusable editable visible showing single-line\t",
      "    Text4\tentry\t: X1\tvisible showing single-line\tX1",
      "    Text5\tentry\t: X2 \tvisible showing single-line\tX2",
      "    Text8\tentry\tدلتا\tenabled focusable editable visible showing single-line\t",
      "    Text7\tentry\tجزر دلتا\tenabled focusable editable visible showing single-line\t",
      "    Text6\tentry\t\tvisible showing single-line\tوضعيت",
      "    Label3\tlabel\tA\tenabled visible showing\t",
      "    Label8\tlabel\t(A)x2+(B)x+(C)\tenabled visible showing\t",
      "    VemoXPButton1\tpush button\tحل معادله\tenabled focusable default visible showing\t",
      "    VemoXPButton2\tpush button\tبستن\tenabled focusable visible showing\t",
      "    VemoXPButton3\tpush button\tکوچک کردن\tenabled focusable visible showing\t",
      "    VemoXPButton4\tpush button\tبزرگ کردن\tvisible showing\t",
  };
  EXPECT_TRUE(tree.starts_with("\tapplication\t")) << tree;
  for (const std::string& row : rows) {
    EXPECT_NE(tree.find(row + "\n"), std::string::npos) << row << "\nin\n" << tree;
  }
  // Escaped as dump escapes: a name cannot end its line or forge another.
  Form().Get<forms::Label>("Label8").SetCaption("x\nLabel9\tlabel");
  EXPECT_NE(Tree().find("    Label8\tlabel\tx\\nLabel9\\tlabel\t"), std::string::npos);
  EXPECT_EQ(Object("Text2").AccessibleDescription(), "x2 ضريب");
  EXPECT_EQ(Object("Text2").LabelledBy(), &Object("Label3"));
  EXPECT_EQ(Object("Label3").LabelFor(), &Object("Text2"));
}

TEST_F(CalculatorAccess, AReaderSolvesThroughEditsAndTheButtonsAction) {
  TextOf("Text2").SetTextContents("1");
  TextOf("Text1").SetTextContents("-3");
  TextOf("Text3").InsertText(0, "2");
  Accessible& solve = Object("VemoXPButton1");
  ASSERT_EQ(solve.AccessibleActions().size(), 1u);
  EXPECT_EQ(solve.AccessibleActions()[0].name, "click");
  ASSERT_TRUE(solve.DoAccessibleAction(0));
  // Queued: the reader's call has returned before the click runs.
  EXPECT_EQ(TextOf("Text4").AccessibleTextValue(), "X1");
  Screen().Process();
  EXPECT_EQ(TextOf("Text4").AccessibleTextValue(), "1");
  EXPECT_EQ(TextOf("Text5").AccessibleTextValue(), "2");
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(solve.DoAccessibleAction(1));
}

TEST_F(CalculatorAccess, TextOffsetsAndEditsCountCharacters) {
  AccessibleText& box = TextOf("Text2");
  box.SetTextContents("۱۲۳");  // two bytes a digit
  EXPECT_EQ(box.CaretOffset(), 3u);
  box.DeleteText(1, 2);
  EXPECT_EQ(box.AccessibleTextValue(), "۱۳");
  box.InsertText(1, "٫5");
  EXPECT_EQ(box.AccessibleTextValue(), "۱٫5۳");
  box.SetSelectionRange(1, 3);
  EXPECT_EQ(box.SelectionRange(), (std::pair<std::size_t, std::size_t>{1, 3}));
  EXPECT_TRUE(box.CutText(1, 3));
  EXPECT_EQ(box.AccessibleTextValue(), "۱۳");
  EXPECT_TRUE(box.PasteText(2));
  EXPECT_EQ(box.AccessibleTextValue(), "۱۳٫5");
  // A box the program fills is read, not edited.
  EXPECT_FALSE(TextOf("Text4").SetTextContents("9"));
  EXPECT_FALSE(TextOf("Text4").InsertText(0, "9"));
  EXPECT_EQ(TextOf("Text4").AccessibleTextValue(), "X1");
}

TEST_F(CalculatorAccess, TheAlertNamesItsMessageAndItsButtonAnswersIt) {
  std::vector<std::string> seen;
  Screen().SetMessageBoxHook([&](const auto&) {
    Accessible* box = forms::accessibility::OpenMessageBox();
    ASSERT_NE(box, nullptr);
    std::ostringstream tree;
    display::headless::WriteAccessibleTree(tree);
    seen.push_back(tree.str());
    EXPECT_TRUE(box->AccessibleChildren().at(0)->DoAccessibleAction(0));
  });
  TextOf("Text1").SetTextContents("1");
  TextOf("Text3").SetTextContents("2");
  Object("VemoXPButton1").DoAccessibleAction(0);
  Screen().Process();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(
      seen[0].find("\n  \talert\tplease Enter A number\tenabled visible showing active modal\t\n"
                   "    \tpush button\tOK\tenabled focusable focused default visible showing\t\n"),
      std::string::npos)
      << seen[0];
  // While it is open the frame is not the active window.
  EXPECT_NE(seen[0].find("\tframe\tماشين حساب معادله درجه دوم\tenabled visible showing\t\n"),
            std::string::npos);
  EXPECT_EQ(forms::accessibility::OpenMessageBox(), nullptr);
}

// Every notification, as text.
class Recorder : public forms::AccessibilityObserver {
 public:
  Recorder() { forms::accessibility::SetObserver(this); }
  ~Recorder() override { forms::accessibility::SetObserver(nullptr); }
  void Changed(Accessible& o) override { Note("changed", o); }
  void TextInserted(Accessible& o, std::size_t at, std::string_view text) override {
    Note("inserted " + std::to_string(at) + " " + std::string(text), o);
  }
  void TextDeleted(Accessible& o, std::size_t at, std::string_view text) override {
    Note("deleted " + std::to_string(at) + " " + std::string(text), o);
  }
  void CaretMoved(Accessible& o, std::size_t at) override {
    Note("caret " + std::to_string(at), o);
  }
  void SelectionChanged(Accessible& o) override { Note("selection", o); }
  void FocusMoved(Accessible* o) override {
    events.push_back("focus " + (o != nullptr ? o->AccessibleId() : std::string()));
  }
  void WindowActivated(Accessible& o, bool active) override {
    Note(active ? "activated" : "deactivated", o);
  }
  void ChildAdded(Accessible& parent, Accessible&) override { Note("child added", parent); }
  void ChildRemoved(Accessible& parent, Accessible&) override { Note("child removed", parent); }
  void Gone(Accessible&) override {}
  bool KeyEvent(bool down, std::uint32_t, std::uint16_t, std::int16_t) override {
    events.push_back(down ? "key down" : "key up");
    return takesKeys;
  }
  // The events of one kind, in order.
  std::vector<std::string> Of(std::string_view prefix) const {
    std::vector<std::string> kept;
    for (const std::string& e : events) {
      if (e.starts_with(prefix)) kept.push_back(e);
    }
    return kept;
  }
  std::vector<std::string> events;
  bool takesKeys = false;  // as a reader does with its own command keys

 private:
  void Note(const std::string& what, Accessible& o) {
    events.push_back(what + " " + o.AccessibleId());
  }
};

TEST_F(CalculatorAccess, TypingTabAndPressingAreTold) {
  Recorder recorder;
  Type("Text2", "۱2");
  Key(forms::kKeyBack);
  EXPECT_EQ(recorder.Of("inserted"),
            (std::vector<std::string>{"inserted 0 ۱ Text2", "inserted 1 2 Text2"}));
  EXPECT_EQ(recorder.Of("deleted"), (std::vector<std::string>{"deleted 1 2 Text2"}));
  EXPECT_EQ(recorder.Of("caret").back(), "caret 1 Text2");

  recorder.events.clear();
  Key(forms::kKeyTab);
  Key(forms::kKeyTab, forms::kShiftMask);
  EXPECT_EQ(recorder.Of("focus"), (std::vector<std::string>{"focus VemoXPButton1", "focus Text2"}));

  recorder.events.clear();
  MoveTo(CentreOf("VemoXPButton1"));
  Press();
  EXPECT_NE(Object("VemoXPButton1").AccessibleStates() & forms::kStatePressed, 0u);
  Release();
  EXPECT_EQ(Object("VemoXPButton1").AccessibleStates() & forms::kStatePressed, 0u);
  EXPECT_GE(recorder.Of("changed VemoXPButton1").size(), 2u);
}

TEST_F(CalculatorAccess, AKeyAReaderTakesNeverReachesTheForm) {
  Recorder recorder;
  recorder.takesKeys = true;
  Key(forms::kKeyTab);
  EXPECT_EQ(recorder.Of("key"), (std::vector<std::string>{"key down", "key up"}));
  EXPECT_NE(Object("Text1").AccessibleStates() & forms::kStateFocused, 0u);
  recorder.takesKeys = false;
  Key(forms::kKeyTab);
  EXPECT_NE(Object("Text3").AccessibleStates() & forms::kStateFocused, 0u);
}

TEST_F(CalculatorAccess, GrabbingTheFocusMovesItFromTheMessageLoop) {
  EXPECT_TRUE(Object("Text3").GrabAccessibleFocus());
  EXPECT_NE(Object("Text1").AccessibleStates() & forms::kStateFocused, 0u);
  Screen().Process();
  EXPECT_NE(Object("Text3").AccessibleStates() & forms::kStateFocused, 0u);
  // A box that is locked away (a result) takes no focus.
  EXPECT_FALSE(Object("Text4").GrabAccessibleFocus());
}

TEST_F(CalculatorAccess, AToggleButtonIsCheckedByItsValue) {
  auto& site = Form().Get<forms::UserControlSite>("VemoXPButton1");
  auto& button = dynamic_cast<vemo::VemoXPButton&>(site.Object());
  button.SetCheckBoxBehaviour(true);
  EXPECT_EQ(site.Role(), forms::AccessibleRole::ToggleButton);
  EXPECT_EQ(site.AccessibleStates() & (forms::kStateCheckable | forms::kStateChecked),
            forms::kStateCheckable);
  site.DoAccessibleAction(0);
  Screen().Process();
  EXPECT_TRUE(button.Value());
  EXPECT_NE(site.AccessibleStates() & forms::kStateChecked, 0u);
}

}  // namespace
}  // namespace app_test
