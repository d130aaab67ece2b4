// The accessibility tree as text, a line per object, for scripts and checks:
//   <two blanks a level>ID<TAB>ROLE<TAB>NAME<TAB>STATES<TAB>TEXT
// ID is the control's name, STATES the state names with blanks between, TEXT a text box's text.
#pragma once

#include <ostream>

#include "platform/forms/accessibility/accessible.h"

namespace forms::accessibility {

std::string StateNames(std::uint32_t states);
void WriteTree(Accessible& root, std::ostream& out);

}  // namespace forms::accessibility
