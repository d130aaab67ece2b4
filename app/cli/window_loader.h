// Opens the calculator's window display from its module (app/window_module), the one place the
// program reaches the window system.
#pragma once

#include <memory>
#include <string>

#include "platform/forms/application/display.h"

namespace app::cli {

// The window display at `scale`; null with the reason in `*why` when the module cannot be
// loaded or there is no display. The module stays loaded until the program ends.
std::unique_ptr<forms::Display> OpenWindowDisplay(int scale, std::string* why);

}  // namespace app::cli
