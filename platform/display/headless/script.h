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
//   dump                MsgBox<TAB>text lines for the message boxes not dumped yet, then
//                       NAME<TAB>text for every control, then Focus<TAB>NAME
//   expect NAME TEXT    fails when NAME's text differs (NAME "Focus": the focused control;
//                       "MsgBox": the last message box)
// "#" starts a comment; blank lines are skipped.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/display/headless/headless_display.h"
#include "platform/forms/form.h"

namespace display::headless {

// Exit statuses of RunScript.
enum ScriptStatus : int { kScriptOk = 0, kScriptExpectFailed = 1, kScriptBadLine = 2 };

// Runs the script against `form` on `screen`. Output of dump goes to `out`; a failed expect or a
// bad line writes "line N: why" to `err` and stops. When a handler ends the program the script
// stops there with kScriptOk.
int RunScript(std::istream& script, forms::Form& form, HeadlessDisplay& screen, std::ostream& out,
              std::ostream& err);

// The dump lines of the form (shared with quadcalc's --solve): "MsgBox\ttext" for each message
// not printed yet (from `firstMessage` on), then NAME\ttext for `names` (every control when
// empty), then "Focus\tNAME" ("Focus\t" when nothing has the focus).
void DumpForm(forms::Form& form, HeadlessDisplay& screen, std::size_t firstMessage,
              const std::vector<std::string>& names, std::ostream& out);

// Parses one KEYS word ("Shift+Tab", "Alt+S", "Return", "a"): the key code and shift mask.
bool ParseKeyName(std::string_view word, std::int16_t* key, std::int16_t* shift);

}  // namespace display::headless
