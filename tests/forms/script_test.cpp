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
  EXPECT_EQ(out.str(), "MsgBox\tcopied  -3 \nTextA\t -3 \nTextB\t\nCopy\t\nQuit\t\nFocus\tTextB\n");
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
  const struct {
    const char* script;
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
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.script), c.status) << c.script;
    EXPECT_EQ(err.str(), std::string(c.message) + "\n") << c.script;
  }
}

TEST_F(ScriptTest, EndingTheProgramStopsTheScript) {
  EXPECT_EQ(Run("click Quit\ntype TextA 5\n"), display::headless::kScriptOk);
  EXPECT_EQ(a->Text(), "") << "no line after the end ran";
}

}  // namespace
}  // namespace formstest
