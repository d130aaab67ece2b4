// The pointer's screen position straight from the X server. SDL's own global mouse state is
// cached and goes stale while no raw input events arrive (synthetic input, some servers), but
// the window drag needs the true position at every move.
#pragma once

#include <SDL2/SDL.h>

namespace display::sdl {

// Physical screen pixels of the pointer, through the X connection of `window`; false when the
// window is not on X11 or the query fails.
bool QueryX11Pointer(SDL_Window* window, int* x, int* y);

}  // namespace display::sdl
