// The solve command driven as a person would drive it, on the headless display: type A, B and C
// into their boxes, click the solve button, answer every message box with OK.
#pragma once

#include <ostream>
#include <string_view>

#include "app/form1.h"
#include "platform/display/headless/headless_display.h"

namespace app {

// Types the three values (an empty one is left untyped) and clicks VemoXPButton1 on the shown
// form, then prints the message boxes shown meanwhile and the result boxes as dump lines:
// "MsgBox\ttext"..., Text8, Text7, Text4, Text5, Text6 as "NAME\ttext", then "Focus\tNAME".
// Returns whether the command answered (delta written: roots, or no real root) rather than
// refusing the input. Raises, saying why, when a box or the button cannot be clicked (hidden,
// disabled, or off a form too small for it) or a box clicked does not take the focus.
bool SolveAsTyped(Form1& form, display::headless::HeadlessDisplay& screen, std::string_view a,
                  std::string_view b, std::string_view c, std::ostream& out);

}  // namespace app
