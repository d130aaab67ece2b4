#include "platform/display/sdl/x11_window.h"

// Xlib's macros (None, Bool, True, ...) stay inside this file.
#include <SDL2/SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#endif

#include <vector>

namespace display::sdl {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

bool X11Handles(SDL_Window* window, ::Display** display, ::Window* xwindow) {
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

}  // namespace

void SetX11WindowName(SDL_Window* window, const std::string& title) {
  ::Display* display = nullptr;
  ::Window xwindow = 0;
  if (!X11Handles(window, &display, &xwindow)) return;
  char* list[] = {const_cast<char*>(title.c_str())};
  XTextProperty name;
  if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &name) == Success) {
    XSetWMName(display, xwindow, &name);
    XFree(name.value);
  } else {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    XChangeProperty(display, xwindow, XA_WM_NAME, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()),
                    static_cast<int>(title.size()));
  }
  XFlush(display);
}

void MarkX11ModalDialog(SDL_Window* window, SDL_Window* owner) {
  ::Display* display = nullptr;
  ::Window xwindow = 0;
  ::Window xowner = 0;
  ::Display* ownerDisplay = nullptr;
  if (!X11Handles(window, &display, &xwindow)) return;
  if (X11Handles(owner, &ownerDisplay, &xowner)) XSetTransientForHint(display, xwindow, xowner);
  const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
  const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  XChangeProperty(display, xwindow, type, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&dialog), 1);
  // The state a window manager reads when the window is mapped.
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom states[] = {XInternAtom(display, "_NET_WM_STATE_MODAL", False),
                         XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False)};
  XChangeProperty(display, xwindow, state, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(states), 2);
  XFlush(display);
}

void RingX11Bell(SDL_Window* window) {
  ::Display* display = nullptr;
  ::Window xwindow = 0;
  if (!X11Handles(window, &display, &xwindow)) return;
  XBell(display, 0);
  XFlush(display);
}

#else

void SetX11WindowName(SDL_Window* window, const std::string& title) {
  (void)window;
  (void)title;
}

void MarkX11ModalDialog(SDL_Window* window, SDL_Window* owner) {
  (void)window;
  (void)owner;
}

void RingX11Bell(SDL_Window* window) {
  (void)window;
}

#endif

}  // namespace display::sdl
