#include "app/cli/x_resources.h"

#include <cstdlib>

// Xlib's macros (None, Bool, True, ...) stay inside this file.
#include <X11/Xlib.h>

namespace app::cli {

std::string ReadXResources() {
  const char* name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') return {};
  ::Display* display = XOpenDisplay(name);
  if (display == nullptr) return {};
  const char* resources = XResourceManagerString(display);
  std::string text = resources != nullptr ? resources : "";
  XCloseDisplay(display);
  return text;
}

}  // namespace app::cli
