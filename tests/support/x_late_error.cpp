// An X error that arrives only as the window display closes its connections, as a wake-up
// message of SDL's second connection to a window just destroyed does. SDL puts back the error
// handler it found before it closes them; the program must still survive the error then.
// Exits 0 when it did, and Xlib's default handler ends it with 1 otherwise.
#include <X11/Xlib.h>

#include <cstdio>
#include <string>

#include "platform/display/sdl/sdl_display.h"

int main() {
  std::string why;
  auto display = display::sdl::SdlDisplay::Open(1, &why);
  if (display == nullptr) {
    std::fprintf(stderr, "x-late-error: %s\n", why.c_str());
    return 2;
  }
  // A connection of its own stands for SDL's second one: its failed request is read only as it
  // closes, after the window display has gone.
  ::Display* late = XOpenDisplay(nullptr);
  if (late == nullptr) return 2;
  constexpr ::Window kNoWindow = 0x7ffffff;
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.format = 32;
  message.xclient.window = kNoWindow;
  XSendEvent(late, kNoWindow, False, NoEventMask, &message);
  XFlush(late);
  display.reset();
  XCloseDisplay(late);
  std::puts("survived");
  return 0;
}
