// The automation script: one command a line, input produced as a person's would arrive.
//
//   type NAME TEXT      click the control, End, then type TEXT (the rest of the line; wrap it in
//                       double quotes to keep blanks at its ends)
//   clear NAME          click the control, Ctrl+A, Delete
//   click NAME [left|right|middle]    press and release at the control's centre
//   dblclick NAME       two left clicks at the control's centre
//   move X Y            move to (X, Y) in the form's client pixels
//   down [BUTTON] / up [BUTTON]       press / release at the cursor (left by default)
//   key KEYS            keys separated by blanks: Tab, Shift+Tab, Space, Left, Alt+S, Return,
//                       Ctrl+A, Escape, F1, a letter or digit, ...
//   wait MS             advance the clock by MS milliseconds
//   shot FILE.png       screenshot of the form
//   dump                MsgBox<TAB>text lines for the message boxes not dumped yet (of the
//                       newest the screen keeps, after MsgBoxesDropped<TAB>N when N more were
//                       not kept), then NAME<TAB>text for every control, then Focus<TAB>NAME;
//                       texts with \\, \n, \t, \r and \xHH for backslash and control characters
//   a11y                the accessibility tree, a line per object: ID, role, name, states and
//                       text, with tabs between, indented two blanks a level
//   expect NAME TEXT    fails when NAME's text differs (NAME "Focus": the focused control;
//                       "MsgBox": the last message box)
//   set NAME PROPERTY VALUE   writes a property of the user control NAME through its own write
//                       (VALUE: the rest of the line, as for type); an error of the write fails
//                       the line
// "#" starts a comment; blank lines are skipped. Lines end with LF or CR LF; a line holding a NUL,
// another CR or bytes that are not UTF-8 is refused. Every line runs to its end before the next one
// starts: all the text typed is taken, however long. A script holds at most 16 MB, a line 1 MB.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/headless/headless_display.h"
#include "platform/display/headless/person.h"
#include "platform/forms/form.h"

namespace display::headless {

// Exit statuses of RunScript: a failed expect or a file that could not be written is 1, a line
// that cannot run (malformed, or input the form cannot take) is 2.
enum ScriptStatus : int { kScriptOk = 0, kScriptFailed = 1, kScriptBadLine = 2 };

inline constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;
inline constexpr std::size_t kMaxScriptLineBytes = std::size_t{1} << 20;

// A line that cannot run: the message says why.
class ScriptLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One parsed line.
struct ScriptCommand {
  enum class Kind : std::uint8_t {
    Type,
    Clear,
    Click,
    DblClick,
    Move,
    Down,
    Up,
    Key,
    Wait,
    Shot,
    Dump,
    A11y,
    Expect,
    Set
  };
  struct Stroke {
    std::int16_t key = 0;
    std::int16_t shift = 0;
  };
  Kind kind = Kind::Dump;
  std::string name;           // the control of type, clear, click, dblclick and expect
  std::string text;           // TEXT of type and expect, FILE of shot, VALUE of set
  std::string property;       // set
  std::int16_t button = 1;    // click, down and up
  std::int32_t x = 0, y = 0;  // move
  std::uint32_t ms = 0;       // wait
  std::vector<Stroke> keys;   // key
};

// Parses one line (with its comment and line ending, if any). Nothing for a blank line; raises
// ScriptLineError for a malformed one.
std::optional<ScriptCommand> ParseScriptLine(std::string_view line);

// Runs parsed commands against a shown form, each to its end (every event it queues delivered).
class ScriptRunner {
 public:
  ScriptRunner(forms::Form& form, HeadlessDisplay& screen, std::ostream& out);

  // Returns false with `failure` set when an expect failed. Raises ScriptLineError for input
  // the form cannot take (no such control, a disabled or hidden one typed into, a minimised
  // window) and the runtime's error when a screenshot cannot be written.
  bool Run(const ScriptCommand& command, std::string* failure);

 private:
  forms::Control& Named(std::string_view name) const;
  void RequireInput(const ScriptCommand& command) const;
  void RequireTypable(const forms::Control& control) const;
  std::string TextOf(std::string_view name) const;

  forms::Form& form_;
  HeadlessDisplay& screen_;
  Person person_;
  std::ostream& out_;
  std::size_t firstMessage_;
};

// Runs the script against `form` on `screen`. Output of dump goes to `out`; a failed expect or a
// bad line writes "line N: why" to `err` and stops. When a handler ends the program the script
// stops there with kScriptOk.
int RunScript(std::istream& script, forms::Form& form, HeadlessDisplay& screen, std::ostream& out,
              std::ostream& err);

// The dump lines of the form (shared with quadcalc's --solve): "MsgBox\ttext" for each message
// not printed yet (numbered from `firstMessage` on, as HeadlessDisplay::MessagesShown counts),
// then NAME\ttext for `names` (every control when empty), then "Focus\tNAME" ("Focus\t" when
// nothing has the focus).
void DumpForm(forms::Form& form, HeadlessDisplay& screen, std::size_t firstMessage,
              const std::vector<std::string>& names, std::ostream& out);

// The accessibility tree from its root, a line per object: ID, role, name, states and text with
// tabs between, indented two blanks a level; texts escaped as dump escapes them.
void WriteAccessibleTree(std::ostream& out);

// Parses one KEYS word ("Shift+Tab", "Alt+S", "Return", "a"): the key code and shift mask.
bool ParseKeyName(std::string_view word, std::int16_t* key, std::int16_t* shift);

}  // namespace display::headless
