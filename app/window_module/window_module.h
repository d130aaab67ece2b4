// The calculator's window display lives in a module of its own, loaded only when a window opens,
// so that running without one (--solve, --headless, a script) maps no library of the window
// system or of accessibility: the module holds platform/display/sdl and platform/a11y and links
// SDL, ATK and at-spi2-atk; the program links none of them.
#pragma once

#include <functional>
#include <string>

#include "platform/forms/application/display.h"

namespace app {

// The module's file: beside the program in the build tree, in <libdir>/quadcalc when installed.
inline constexpr const char* kWindowModuleFile = "quadcalc-window.so";
inline constexpr const char* kOpenWindowDisplaySymbol = "quadcalc_open_window_display";

// How many device pixels a logical pixel takes, chosen as the window system opens; given the way
// to read the X server's resource database on the display's own connection (empty without one),
// which it calls only when it needs Xft.dpi.
using ScaleChooser = std::function<int(const std::function<std::string()>& readXResources)>;

// The module's one entry: opens the window system the environment names (DISPLAY for X11,
// WAYLAND_DISPLAY for Wayland) at the scale `choose` picks. The caller owns what it returns; null
// with the reason in `*why` when there is no display. Both sides are built together, so C++ types
// cross.
using OpenWindowDisplayEntry = forms::Display* (*)(const ScaleChooser& choose, std::string* why);

// Starts the accessibility bridge (a11y::Bridge) on `display`, which the module opened; null when
// it is off or cannot start. The bridge is ended by the second entry, before its display goes.
inline constexpr const char* kStartAccessibilitySymbol = "quadcalc_start_accessibility";
inline constexpr const char* kEndAccessibilitySymbol = "quadcalc_end_accessibility";
using StartAccessibilityEntry = void* (*)(forms::Display& display);
using EndAccessibilityEntry = void (*)(void* bridge);

}  // namespace app
