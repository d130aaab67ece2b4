// Opens the calculator's window display, and its accessibility bridge, from their module
// (app/window_module): the one place the program reaches the window system.
#pragma once

#include <memory>
#include <string>

#include "app/window_module/window_module.h"
#include "platform/forms/application/display.h"

namespace app::cli {

// The window display at the scale `choose` picks (see ScaleChooser); null with the reason in
// `*why` when the module cannot be loaded or there is no display. The module stays loaded until
// the program ends.
std::unique_ptr<forms::Display> OpenWindowDisplay(const ScaleChooser& choose, std::string* why);

// The accessibility bridge on a display OpenWindowDisplay opened: screen readers see and drive
// its windows (unless NO_AT_BRIDGE=1, or there is no bus). Ended by End or when it goes, which
// must be before the display goes.
class Accessibility {
 public:
  explicit Accessibility(forms::Display& display);
  ~Accessibility() { End(); }
  Accessibility(const Accessibility&) = delete;
  Accessibility& operator=(const Accessibility&) = delete;

  void End();

 private:
  void* bridge_ = nullptr;
};

}  // namespace app::cli
