// What only the X server knows: for screen readers, and the desktop's resources. Each does
// nothing on another window system.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/gdi/gdi.h"

namespace display::sdl {

// The client origin of `window` on the X screen in device pixels. SDL's window position is the
// frame's under a reparenting window manager; this is the client's own.
std::optional<gdi::POINT> X11ClientOrigin(SDL_Window* window);
// The X keycode that makes `keysym` on the server's keyboard map (0: none, or not X11).
std::uint16_t X11Keycode(SDL_Window* window, std::uint32_t keysym);
// The server's resource database (what xrdb -query prints) as `window`'s connection read it when
// SDL opened it; empty when the server holds none.
std::string X11Resources(SDL_Window* window);

}  // namespace display::sdl
