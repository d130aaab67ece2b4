#include "platform/display/sdl/x11_errors.h"

// Xlib's macros (None, Bool, True, ...) stay inside this file.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xproto.h>
#endif

#include <cstring>

namespace display::sdl {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

XErrorHandler previousHandler = nullptr;

int OnX11Error(::Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
    return 0;
  }
  return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

}  // namespace

void IgnoreX11MessagesToGoneWindows() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
  const XErrorHandler before = XSetErrorHandler(OnX11Error);
  if (before != OnX11Error) previousHandler = before;
}

#else

void IgnoreX11MessagesToGoneWindows() {}

#endif

}  // namespace display::sdl
