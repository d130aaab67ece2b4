// The X connection and window under an SDL window, for the x11_*.cpp files only: it brings in
// Xlib and its macros (None, Bool, True, ...).
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)

namespace display::sdl {

// False unless `window` is an X11 window.
inline bool X11Handles(SDL_Window* window, ::Display** display, ::Window* xwindow) {
  if (window == nullptr) return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  *display = info.info.x11.display;
  *xwindow = info.info.x11.window;
  return true;
}

}  // namespace display::sdl

#endif
