// An X client for the real-window tests: it treats another program's window as careless or
// hostile clients do, or plays the least of a window manager.
//
//   x-test-client flood WINDOW COUNT       COUNT random client messages, drops among them
//   x-test-client vanished-drop WINDOW     a drag from a source that is gone, step by step
//   x-test-client vanished-request SEL     asks for selection SEL and closes before the answer
//   x-test-client fetch SEL                prints the byte count of selection SEL as text
//   x-test-client window-manager -         the least of a window manager: maps and places
//                                          windows as asked, announces _NET_WM_MOVERESIZE and
//                                          prints "move X Y BUTTON" for each such request
//
// Exits 0 when the requests went out (fetch: when the owner answered), 1 otherwise; the window
// manager runs until it is ended.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

Atom Intern(Display* display, const char* name) {
  return XInternAtom(display, name, False);
}

// A window that existed and exists no more.
Window VanishedWindow(Display* display) {
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(display, window);
  XSync(display, False);
  return window;
}

void Send(Display* display, Window to, Atom type, const long (&data)[5]) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = to;
  event.xclient.message_type = type;
  event.xclient.format = 32;
  for (int i = 0; i < 5; ++i) event.xclient.data.l[i] = data[i];
  XSendEvent(display, to, False, NoEventMask, &event);
}

// Random types among the atoms the server knows (a close request aside: that one is honest),
// random data; every eighth a drag-and-drop message from a random, mostly missing, source.
int Flood(Display* display, Window target, long count) {
  const Atom protocols = Intern(display, "WM_PROTOCOLS");
  const Atom drops[] = {Intern(display, "XdndEnter"), Intern(display, "XdndPosition"),
                        Intern(display, "XdndLeave"), Intern(display, "XdndDrop")};
  std::mt19937 random(20261225);
  std::uniform_int_distribution<long> atom(1, 700);
  std::uniform_int_distribution<long> word(0, 0xFFFFFFFF);
  for (long i = 0; i < count; ++i) {
    Atom type = static_cast<Atom>(atom(random));
    if (i % 8 == 0) type = drops[(i / 8) % 4];
    if (type == protocols) continue;
    const long data[5] = {word(random), word(random) | (i % 16 == 0 ? 1 : 0), word(random),
                          word(random), word(random)};
    Send(display, target, type, data);
    if (i % 500 == 0) XSync(display, False);
  }
  XSync(display, False);
  return 0;
}

int VanishedDrop(Display* display, Window target) {
  const long source = static_cast<long>(VanishedWindow(display));
  // Version 5, more than three types: the target would read the source's XdndTypeList.
  Send(display, target, Intern(display, "XdndEnter"), {source, (5L << 24) | 1, 0, 0, 0});
  Send(display, target, Intern(display, "XdndPosition"), {source, 0, (10L << 16) | 10, 0, 0});
  Send(display, target, Intern(display, "XdndDrop"), {source, 0, 0, 0, 0});
  Send(display, target, Intern(display, "XdndLeave"), {source, 0, 0, 0, 0});
  XSync(display, False);
  return 0;
}

Window Requestor(Display* display) {
  return XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
}

int VanishedRequest(Display* display, const char* selection) {
  const Window requestor = Requestor(display);
  XConvertSelection(display, Intern(display, selection), Intern(display, "UTF8_STRING"),
                    Intern(display, "X_HOSTILE"), requestor, CurrentTime);
  XDestroyWindow(display, requestor);
  XSync(display, False);
  return 0;
}

int Fetch(Display* display, const char* selection) {
  const Window requestor = Requestor(display);
  const Atom property = Intern(display, "X_HOSTILE");
  XConvertSelection(display, Intern(display, selection), Intern(display, "UTF8_STRING"), property,
                    requestor, CurrentTime);
  XEvent event;
  do {
    XNextEvent(display, &event);
  } while (event.type != SelectionNotify);
  if (event.xselection.property == None) {
    std::puts("refused");
    return 1;
  }
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, requestor, property, 0, 0x7FFFFFFF / 4, True, AnyPropertyType,
                         &type, &format, &count, &left, &data) != Success) {
    std::puts("unreadable");
    return 1;
  }
  std::printf("%lu\n", count);
  if (data != nullptr) XFree(data);
  return 0;
}

int WindowManager(Display* display) {
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureRedirectMask | SubstructureNotifyMask);
  XSync(display, False);
  const Window check = Requestor(display);
  const Atom checkAtom = Intern(display, "_NET_SUPPORTING_WM_CHECK");
  const Atom moveResize = Intern(display, "_NET_WM_MOVERESIZE");
  for (const Window on : {root, check}) {
    XChangeProperty(display, on, checkAtom, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&check), 1);
  }
  const Atom supported[] = {checkAtom, moveResize};
  XChangeProperty(display, root, Intern(display, "_NET_SUPPORTED"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(supported), 2);
  XSync(display, False);
  std::puts("ready");
  std::fflush(stdout);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapRequest) {
      XMapWindow(display, event.xmaprequest.window);
    } else if (event.type == ConfigureRequest) {
      const XConfigureRequestEvent& r = event.xconfigurerequest;
      XWindowChanges changes{r.x, r.y, r.width, r.height, r.border_width, r.above, r.detail};
      XConfigureWindow(display, r.window, static_cast<unsigned>(r.value_mask), &changes);
    } else if (event.type == ClientMessage && event.xclient.message_type == moveResize) {
      // Direction 8 asks for a move.
      if (event.xclient.data.l[2] == 8) {
        std::printf("move %ld %ld %ld\n", event.xclient.data.l[0], event.xclient.data.l[1],
                    event.xclient.data.l[3]);
        std::fflush(stdout);
      }
    }
    XFlush(display);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs(
        "usage: x-test-client flood|vanished-drop WINDOW [COUNT] | "
        "vanished-request|fetch SELECTION | window-manager -\n",
        stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("x-test-client: no X display\n", stderr);
    return 1;
  }
  const std::string mode = argv[1];
  const Window target = static_cast<Window>(std::strtoul(argv[2], nullptr, 0));
  int status = 2;
  if (mode == "flood" && argc == 4) status = Flood(display, target, std::atol(argv[3]));
  if (mode == "vanished-drop") status = VanishedDrop(display, target);
  if (mode == "vanished-request") status = VanishedRequest(display, argv[2]);
  if (mode == "fetch") status = Fetch(display, argv[2]);
  if (mode == "window-manager") status = WindowManager(display);
  XCloseDisplay(display);
  return status;
}
