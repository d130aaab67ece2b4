// The automation script: commands turn into input a person would give, and bad lines stop it.
#include <filesystem>
#include <functional>
#include <sstream>

#include "platform/display/headless/script.h"
#include "tests/forms/fixture.h"

namespace formstest {
namespace {

// A logging control that runs an action on its click.
class ActionControl : public LoggingControl {
 public:
  ActionControl(std::vector<std::string>* log, std::function<void()> action)
      : LoggingControl(log), action_(std::move(action)) {}
  void OnClick() override {
    LoggingControl::OnClick();
    action_();
  }

 private:
  std::function<void()> action_;
};

class ScriptTest : public FormTest {
 protected:
  ScriptTest() {
    a = &form().AddTextBox("TextA");
    a->Move(480, 960, 1455, 285);
    b = &form().AddTextBox("TextB");
    b->Move(480, 1320, 1455, 285);
    b->SetTabIndex(1);
    session.Host("Copy",
                 std::make_unique<ActionControl>(&log,
                                                 [this] {
                                                   forms::MsgBox("copied " + a->Text());
                                                   b->SetText(a->Text());
                                                 }),
                 480, 2280, 1455, 375);
    form().FindControl("Copy")->SetTabIndex(2);
    session.Host("Quit",
                 std::make_unique<ActionControl>(&log, [] { forms::Application::Get().End(); }),
                 4080, 60, 255, 255);
    form().FindControl("Quit")->SetTabIndex(3);
    session.Host("Min",
                 std::make_unique<ActionControl>(
                     &log, [this] { form().SetWindowState(forms::WindowState::Minimized); }),
                 3600, 60, 255, 255);
    form().AddTextBox("Off").Move(480, 1680, 1455, 285);
    form().FindControl("Off")->SetEnabled(false);
    form().AddTextBox("Unseen").Move(2400, 1680, 1455, 285);
    form().FindControl("Unseen")->SetVisible(false);
    forms::Label& note = form().AddLabel("Note");
    note.Move(2400, 2280, 1455, 285);
    note.SetCaption("note");
    session.Show();
  }
  int Run(const std::string& script) {
    std::istringstream in(script);
    out.str("");
    err.str("");
    return display::headless::RunScript(in, form(), screen(), out, err);
  }

  forms::TextBox* a = nullptr;
  forms::TextBox* b = nullptr;
  std::ostringstream out, err;
};

TEST_F(ScriptTest, CommandsDriveTheFormLikeAPerson) {
  const std::string shot = ::testing::TempDir() + "script_shot.png";
  EXPECT_EQ(Run("# a comment\n"
                "type TextA \" -3 \"\n"
                "\n"
                "click Copy\n"
                "expect TextB \" -3 \"\n"
                "expect MsgBox \"copied  -3 \"\n"
                "expect Focus Copy\n"
                "key Shift+Tab\n"
                "expect Focus TextB\n"
                "clear TextB\n"
                "expect TextB\n"
                "wait 25\n"
                "shot " +
                shot +
                "\n"
                "dump\n"),
            display::headless::kScriptOk)
      << err.str();
  EXPECT_EQ(out.str(),
            "MsgBox\tcopied  -3 \nTextA\t -3 "
            "\nTextB\t\nCopy\t\nQuit\t\nMin\t\nOff\t\nUnseen\t\nNote\tnote\n"
            "Focus\tTextB\n");
  EXPECT_TRUE(std::filesystem::exists(shot));
  std::filesystem::remove(shot);
}

TEST_F(ScriptTest, CommentsAndLineEndingsAreNotPartOfTheCommand) {
  EXPECT_EQ(Run("type TextA \"5 # not a comment\" # a comment\r\n"
                "expect TextA \"5 # not a comment\"\r\n"
                "type TextB 7 # a comment\r\n"
                "expect TextB 7\r\n"
                "click Copy left\r\n"),
            display::headless::kScriptOk)
      << err.str();
}

// Three events a character: far more than one round of event delivery takes.
TEST_F(ScriptTest, ALongTypedTextArrivesWholeBeforeTheNextCommand) {
  const std::string digits(20000, '7');
  EXPECT_EQ(Run("type TextA " + digits + "\nclick Copy\n"), display::headless::kScriptOk)
      << err.str();
  EXPECT_TRUE(b->Text() == digits) << b->Text().size() << " characters arrived";
}

TEST_F(ScriptTest, MouseCommandsUseClientPixels) {
  EXPECT_EQ(Run("move 40 160\ndown\nup\ndblclick TextA\nclick Copy right\n"),
            display::headless::kScriptOk)
      << err.str();
  const std::vector<std::string> seen = Take();
  EXPECT_THAT(seen, ::testing::Contains("Copy MouseDown 1 0 8 8"));
  EXPECT_THAT(seen, ::testing::Contains("Copy MouseUp 2 0 48 12"));
}

TEST_F(ScriptTest, ABadLineStopsWithItsNumberAndWhy) {
  using namespace std::literals;
  const struct {
    std::string_view script;
    int status;
    const char* message;
  } cases[] = {
      {"frobnicate", 2, "line 1: unknown command 'frobnicate'"},
      {"\n# c\nclick Nope", 2, "line 3: no control named 'Nope'"},
      {"move 1", 2, "line 1: Y must be an integer, not ''"},
      {"move 1 x", 2, "line 1: Y must be an integer, not 'x'"},
      {"key Hyper+Q", 2, "line 1: unknown key 'Hyper+Q'"},
      {"down sideways", 2, "line 1: unknown button 'sideways' (left, right or middle)"},
      {"wait -5", 2, "line 1: MS cannot be negative"},
      {"dump extra", 2, "line 1: unexpected 'extra'"},
      {"type TextA 7\nexpect TextA 8", 1, "line 2: expect TextA: got \"7\", wanted \"8\""},
      // Typing that no box would take does not go to whichever control has the focus.
      {"type Off 5", 2, "line 1: Off is disabled: it takes no typing"},
      {"clear Unseen", 2, "line 1: Unseen is hidden: it takes no typing"},
      {"type Note 5", 2, "line 1: Note did not take the focus: it takes no typing"},
      {"click Min\nmove 1 1", 2, "line 2: the window is minimised: it takes no input"},
      {"shot /no/such/folder/x.png", 1,
       "line 1: Path/File access error: /no/such/folder/x.png: No such file or directory"},
      // What a line may hold: no NUL, no CR but the one of a CR LF, UTF-8 only.
      {"dump\ntype TextA 5\0006"sv, 2, "line 2: the line holds a NUL byte"},
      {"type TextA 5\rdump\r", 2,
       "line 1: a carriage return inside the line: lines end with LF or CR LF"},
      {"dump\r\n\ntype TextA \xc0\xb1", 2, "line 3: the line is not valid UTF-8"},
  };
  for (const auto& c : cases) {
    form().SetWindowState(forms::WindowState::Normal);
    a->SetText("");
    EXPECT_EQ(Run(std::string(c.script)), c.status) << c.script;
    EXPECT_EQ(err.str(), std::string(c.message) + "\n") << c.script;
    EXPECT_EQ(a->Text(), c.status == 1 ? a->Text() : "") << c.script;
  }
}

// No text can end its dump line early or forge another: control characters are escaped, and
// message boxes no longer kept are counted.
TEST_F(ScriptTest, DumpEscapesControlCharactersAndCountsDroppedMessages) {
  a->SetText("1\nTextB\t2\\n");
  b->SetText("x\ty\x01");
  ASSERT_EQ(Run("dump\n"), display::headless::kScriptOk) << err.str();
  EXPECT_THAT(out.str(), ::testing::HasSubstr("TextA\t1\\nTextB\\t2\\\\n\n"));
  EXPECT_THAT(out.str(), ::testing::HasSubstr("TextB\tx\\ty\\x01\n"));

  constexpr std::size_t kKept = display::headless::HeadlessDisplay::kKeptMessages;
  for (std::size_t i = 0; i < kKept + 5; ++i) forms::MsgBox("m\n" + std::to_string(i));
  std::ostringstream dumped;
  display::headless::DumpForm(form(), screen(), 0, {"TextA"}, dumped);
  EXPECT_THAT(dumped.str(), ::testing::StartsWith("MsgBoxesDropped\t5\nMsgBox\tm\\n5\n"));
}

TEST_F(ScriptTest, OverlongLinesAndScriptsStopBeforeTheyAreKept) {
  const std::string longLine =
      "type TextA " + std::string(display::headless::kMaxScriptLineBytes, '1');
  EXPECT_EQ(Run("type TextA 5\n" + longLine + "\n"), display::headless::kScriptBadLine);
  EXPECT_EQ(err.str(), "line 2: the line is longer than 1 MB\n");
  EXPECT_EQ(a->Text(), "5") << "the line before ran, the long one did not";

  // Many short lines past 16 MB: the runner stops at the line that goes past.
  std::string script;
  const std::string comment = "#" + std::string(1022, 'c') + "\n";
  while (script.size() <= display::headless::kMaxScriptBytes) script += comment;
  EXPECT_EQ(Run(script), display::headless::kScriptBadLine);
  EXPECT_EQ(err.str(), "line 16385: the script is longer than 16 MB\n");
}

TEST_F(ScriptTest, EndingTheProgramStopsTheScript) {
  EXPECT_EQ(Run("click Quit\ntype TextA 5\n"), display::headless::kScriptOk);
  EXPECT_EQ(a->Text(), "") << "no line after the end ran";
}

}  // namespace
}  // namespace formstest
