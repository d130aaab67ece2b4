// The calculator's window display lives in a module of its own, loaded only when a window opens,
// so that running without one (--solve, --headless, a script) maps no library of the window
// system: the module holds platform/display/sdl and links SDL; the program links neither.
#pragma once

#include <string>

#include "platform/forms/application/display.h"

namespace app {

// The module's file: beside the program in the build tree, in <libdir>/quadcalc when installed.
inline constexpr const char* kWindowModuleFile = "quadcalc-window.so";
inline constexpr const char* kOpenWindowDisplaySymbol = "quadcalc_open_window_display";

// The module's one entry: opens the window system the environment names (DISPLAY for X11,
// WAYLAND_DISPLAY for Wayland) at `scale` device pixels a logical pixel. The caller owns what it
// returns; null with the reason in `*why` when there is no display. Both sides are built
// together, so C++ types cross.
using OpenWindowDisplayEntry = forms::Display* (*)(int scale, std::string* why);

}  // namespace app
