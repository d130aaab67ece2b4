#include "platform/display/sdl/x11_window.h"

// Xlib's macros (None, Bool, True, ...) stay inside this file.
#include "platform/display/sdl/x11_handles.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#endif

#include <algorithm>
#include <cstdint>
#include <vector>

namespace display::sdl {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

int IgnoreError(::Display*, XErrorEvent*) {
  return 0;
}

// The one window named by a window's WINDOW property, or 0.
::Window WindowProperty(::Display* display, ::Window window, Atom property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  ::Window value = 0;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count,
                         &left, &data) == Success &&
      type == XA_WINDOW && format == 32 && count == 1) {
    value = *reinterpret_cast<const unsigned long*>(data);
  }
  if (data != nullptr) XFree(data);
  return value;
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

void SetX11WindowIcon(SDL_Window* window, std::span<const IconImage> images) {
  ::Display* display = nullptr;
  ::Window xwindow = 0;
  if (!X11Handles(window, &display, &xwindow) || images.empty()) return;
  // 90,190 items for 16 to 256 pixels: more than one request holds on a server without the
  // big-requests extension. So the property goes in pieces of 8,192 items (32 KB on the wire),
  // within any server's limit, the first replacing what was there and the others appended; the
  // longs Xlib takes 32-bit items as are converted one piece at a time.
  long limit = XExtendedMaxRequestSize(display);
  if (limit == 0) limit = XMaxRequestSize(display);
  // ChangeProperty's own fields take 6 units of 4 bytes, 7 with a big request's length.
  const std::size_t piece = std::min<std::size_t>(8192, static_cast<std::size_t>(limit) - 7);
  const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
  std::vector<unsigned long> items;
  items.reserve(piece);
  int mode = PropModeReplace;
  const auto send = [&] {
    XChangeProperty(display, xwindow, icon, XA_CARDINAL, 32, mode,
                    reinterpret_cast<const unsigned char*>(items.data()),
                    static_cast<int>(items.size()));
    mode = PropModeAppend;
    items.clear();
  };
  const auto put = [&](unsigned long item) {
    items.push_back(item);
    if (items.size() == piece) send();
  };
  for (const IconImage& image : images) {
    put(static_cast<unsigned long>(image.width));
    put(static_cast<unsigned long>(image.height));
    for (std::size_t i = 0; i + 4 <= image.rgba.size(); i += 4) {
      const std::uint8_t* p = &image.rgba[i];
      put(static_cast<unsigned long>(p[3]) << 24 | static_cast<unsigned long>(p[0]) << 16 |
          static_cast<unsigned long>(p[1]) << 8 | p[2]);
    }
  }
  if (!items.empty()) send();
  XFlush(display);
}

void RingX11Bell(SDL_Window* window) {
  ::Display* display = nullptr;
  ::Window xwindow = 0;
  if (!X11Handles(window, &display, &xwindow)) return;
  XBell(display, 0);
  XFlush(display);
}

bool X11WindowManagerMoves(SDL_Window* window) {
  ::Display* display = nullptr;
  ::Window xwindow = 0;
  if (!X11Handles(window, &display, &xwindow)) return false;
  const ::Window root = DefaultRootWindow(display);
  // A window manager that has gone leaves its properties behind: only one whose check window
  // still names itself is running. That window may be gone, so its errors are expected here.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const ::Window wm = WindowProperty(display, root, check);
  if (wm == 0) return false;
  XSync(display, False);
  const XErrorHandler before = XSetErrorHandler(IgnoreError);
  const bool running = WindowProperty(display, wm, check) == wm;
  XSync(display, False);
  XSetErrorHandler(before);
  if (!running) return false;

  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
  const Atom moveResize = XInternAtom(display, "_NET_WM_MOVERESIZE", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  bool found = false;
  if (XGetWindowProperty(display, root, supported, 0, 4096, False, XA_ATOM, &type, &format, &count,
                         &left, &data) == Success &&
      type == XA_ATOM && format == 32) {
    const auto* atoms = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == moveResize;
  }
  if (data != nullptr) XFree(data);
  return found;
}

std::size_t X11LargestText(SDL_Window* window) {
  ::Display* display = nullptr;
  ::Window xwindow = 0;
  if (!X11Handles(window, &display, &xwindow)) return SIZE_MAX;
  long units = XExtendedMaxRequestSize(display);
  if (units == 0) units = XMaxRequestSize(display);
  // In 4-byte units; ChangeProperty's own fields take 24 bytes of the request.
  return static_cast<std::size_t>(units) * 4 - 24;
}

#else

bool X11WindowManagerMoves(SDL_Window* window) {
  (void)window;
  return false;
}

std::size_t X11LargestText(SDL_Window* window) {
  (void)window;
  return SIZE_MAX;
}

void SetX11WindowName(SDL_Window* window, const std::string& title) {
  (void)window;
  (void)title;
}

void MarkX11ModalDialog(SDL_Window* window, SDL_Window* owner) {
  (void)window;
  (void)owner;
}

void SetX11WindowIcon(SDL_Window* window, std::span<const IconImage> images) {
  (void)window;
  (void)images;
}

void RingX11Bell(SDL_Window* window) {
  (void)window;
}

#endif

}  // namespace display::sdl
