#include "platform/display/sdl/window_system.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace display::sdl {
namespace {

bool DriverIs(const char* name) {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::strcmp(driver, name) == 0;
}

}  // namespace

bool OnX11() {
  return DriverIs("x11");
}

bool OnWayland() {
  return DriverIs("wayland");
}

bool WindowPositionsKnown() {
  return !OnWayland();
}

SDL_Surface* FrameSurface(SDL_Window* window, int width, int height) {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window, &w, &h);
  // SDL takes the size at once; the window system's answer comes later as an event.
  if (w != width || h != height) SDL_SetWindowSize(window, width, height);
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) {
    throw std::runtime_error(std::string("the window cannot be drawn: ") + SDL_GetError());
  }
  return surface;
}

}  // namespace display::sdl
