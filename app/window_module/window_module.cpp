#include "app/window_module/window_module.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/resources.h"
#include "platform/a11y/bridge.h"
#include "platform/display/sdl/sdl_display.h"
#include "platform/display/sdl/session_bus.h"

namespace {

// The calculator's icon at every size the icon generator drew for the window (the build's
// VEMO_WINDOW_ICON_SIZES), as raw pixels compiled into the program: nothing to find or decode.
std::vector<display::sdl::IconImage> WindowIconSizes() {
  std::vector<display::sdl::IconImage> sizes;
  for (const int size : {VEMO_WINDOW_ICON_SIZES}) {
    sizes.push_back(
        {size, size, app::EmbeddedResource("window-icon-" + std::to_string(size) + ".rgba")});
  }
  return sizes;
}

// Asks SDL only for the window systems the environment names. Left to itself, SDL falls back to
// a driver that draws nowhere (the window would run unseen and never end) and probes Wayland
// even where there is none, which prints its own complaint. SDL_VIDEODRIVER still overrides.
std::unique_ptr<display::sdl::SdlDisplay> OpenWindowSystem(const app::ScaleChooser& choose,
                                                           std::string* why) {
  std::string drivers;
  std::string looked;  // the variables read, with their values, for the message
  // X11 first where both are named, as SDL itself prefers.
  for (const auto& [variable, driver] :
       {std::pair{"DISPLAY", "x11"}, std::pair{"WAYLAND_DISPLAY", "wayland"}}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      drivers += drivers.empty() ? driver : std::string(",") + driver;
      looked += (looked.empty() ? "" : ", ") + std::string(variable) + "=" + value;
    }
  }
  if (drivers.empty()) {
    *why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_DEFAULT);
  std::unique_ptr<display::sdl::SdlDisplay> screen = display::sdl::SdlDisplay::Open(choose, why);
  if (!screen) {
    *why = looked + ": " + *why;
    return nullptr;
  }
  screen->SetIconSizes(WindowIconSizes());
  return screen;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) forms::Display* quadcalc_open_window_display(
    const app::ScaleChooser& choose, std::string* why) {
  static_assert(
      std::is_same_v<decltype(&quadcalc_open_window_display), app::OpenWindowDisplayEntry>);
  return OpenWindowSystem(choose, why).release();
}

extern "C" __attribute__((visibility("default"))) void* quadcalc_start_accessibility(
    forms::Display& display) {
  static_assert(
      std::is_same_v<decltype(&quadcalc_start_accessibility), app::StartAccessibilityEntry>);
  return a11y::Bridge::Start(display, display::sdl::SessionBusReachable()).release();
}

extern "C" __attribute__((visibility("default"))) void quadcalc_end_accessibility(void* bridge) {
  static_assert(std::is_same_v<decltype(&quadcalc_end_accessibility), app::EndAccessibilityEntry>);
  delete static_cast<a11y::Bridge*>(bridge);
}
