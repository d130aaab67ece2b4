#include "platform/display/sdl/x11_reader.h"

// Xlib's macros (None, Bool, True, ...) stay inside this file.
#include "platform/display/sdl/x11_handles.h"

namespace display::sdl {

#if defined(SDL_VIDEO_DRIVER_X11)

std::optional<gdi::POINT> X11ClientOrigin(SDL_Window* window) {
  ::Display* display = nullptr;
  ::Window xwindow = 0;
  if (!X11Handles(window, &display, &xwindow)) return std::nullopt;
  int x = 0;
  int y = 0;
  ::Window child = 0;
  if (XTranslateCoordinates(display, xwindow, DefaultRootWindow(display), 0, 0, &x, &y, &child) ==
      0) {
    return std::nullopt;
  }
  return gdi::POINT{x, y};
}

std::uint16_t X11Keycode(SDL_Window* window, std::uint32_t keysym) {
  ::Display* display = nullptr;
  ::Window xwindow = 0;
  if (keysym == 0 || !X11Handles(window, &display, &xwindow)) return 0;
  return XKeysymToKeycode(display, keysym);
}

std::string X11Resources(SDL_Window* window) {
  ::Display* display = nullptr;
  ::Window xwindow = 0;
  if (!X11Handles(window, &display, &xwindow)) return {};
  const char* resources = XResourceManagerString(display);
  return resources != nullptr ? resources : "";
}

#else

std::optional<gdi::POINT> X11ClientOrigin(SDL_Window* window) {
  (void)window;
  return std::nullopt;
}

std::uint16_t X11Keycode(SDL_Window* window, std::uint32_t keysym) {
  (void)window;
  (void)keysym;
  return 0;
}

std::string X11Resources(SDL_Window* window) {
  (void)window;
  return {};
}

#endif

}  // namespace display::sdl
