#include "platform/display/sdl/x11_pointer.h"

// Xlib's macros (None, Bool, True, ...) stay inside this file.
#include "platform/display/sdl/x11_handles.h"

namespace display::sdl {

bool QueryX11Pointer(SDL_Window* window, int* x, int* y) {
#if defined(SDL_VIDEO_DRIVER_X11)
  ::Display* display = nullptr;
  ::Window xwindow = 0;
  if (!X11Handles(window, &display, &xwindow)) {
    return false;
  }
  ::Window root = 0;
  ::Window child = 0;
  int windowX = 0;
  int windowY = 0;
  unsigned int buttons = 0;
  return XQueryPointer(display, DefaultRootWindow(display), &root, &child, x, y, &windowX, &windowY,
                       &buttons) != 0;
#else
  (void)window;
  (void)x;
  (void)y;
  return false;
#endif
}

}  // namespace display::sdl
