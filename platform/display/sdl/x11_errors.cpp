#include "platform/display/sdl/x11_errors.h"

#include <cerrno>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "platform/display/sdl/x11_handles.h"

// After the standard headers: Xlibint.h defines min and max as macros.
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlibint.h>  // XESetWireToEvent, for the filter of drop messages
#include <X11/Xproto.h>
#endif

namespace display::sdl {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

XErrorHandler previousHandler = nullptr;

bool Survivable(unsigned char code) {
  return code == BadWindow || code == BadAtom || code == BadLength || code == BadMatch ||
         code == BadValue;
}

void ReportOnce(::Display* display, const XErrorEvent& error) {
  static std::set<std::pair<int, int>> reported;
  if (!reported.insert({error.error_code, error.request_code}).second) return;
  char name[128] = "";
  XGetErrorText(display, error.error_code, name, sizeof name);
  const std::string number = std::to_string(error.request_code);
  char request[128] = "";
  XGetErrorDatabaseText(display, "XRequest", number.c_str(), number.c_str(), request,
                        sizeof request);
  std::fprintf(stderr, "%s: X error survived: %s, request %s (further ones not reported)\n",
               program_invocation_short_name, name, request);
}

int OnX11Error(::Display* display, XErrorEvent* error) {
  if (!Survivable(error->error_code)) {
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
  }
  // SDL's wake-up message racing a window's destruction: an everyday event, not worth a line.
  if (error->error_code != BadWindow || error->request_code != X_SendEvent) {
    ReportOnce(display, *error);
  }
  return 0;
}

using WireToEvent = Bool (*)(::Display*, XEvent*, xEvent*);

::Display* filteredDisplay = nullptr;
WireToEvent convertClientMessage = nullptr;
constexpr int kDropMessageCount = 6;
Atom dropMessages[kDropMessageCount];

// Runs inside Xlib as an event arrives, before anyone can read it: no requests here.
Bool DropDropMessages(::Display* display, XEvent* event, xEvent* wire) {
  if (convertClientMessage(display, event, wire) == False) return False;
  for (const Atom message : dropMessages) {
    if (event->xclient.message_type == message) return False;
  }
  return True;
}

}  // namespace

void SurviveX11Errors() {
  const XErrorHandler before = XSetErrorHandler(OnX11Error);
  // The first handler found is Xlib's own. One found later can be SDL's, which hands errors on
  // to ours: keeping that one would make the two call each other.
  if (previousHandler == nullptr && before != OnX11Error) previousHandler = before;
}

void IgnoreX11Drops(SDL_Window* window) {
  ::Display* display = nullptr;
  ::Window xwindow = 0;
  if (!X11Handles(window, &display, &xwindow) || display == filteredDisplay) return;
  char* names[kDropMessageCount] = {
      const_cast<char*>("XdndEnter"),  const_cast<char*>("XdndPosition"),
      const_cast<char*>("XdndStatus"), const_cast<char*>("XdndLeave"),
      const_cast<char*>("XdndDrop"),   const_cast<char*>("XdndFinished")};
  if (XInternAtoms(display, names, kDropMessageCount, False, dropMessages) == 0) return;
  convertClientMessage = XESetWireToEvent(display, ClientMessage, DropDropMessages);
  filteredDisplay = display;
}

#else

void SurviveX11Errors() {}
void IgnoreX11Drops(SDL_Window* window) {
  (void)window;
}

#endif

}  // namespace display::sdl
