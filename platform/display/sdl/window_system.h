// What the window system under SDL lets a program know, and the one way our windows take a
// surface to draw in.
#pragma once

#include <SDL2/SDL.h>

namespace display::sdl {

// True when SDL runs on X11.
bool OnX11();
// True when SDL runs on Wayland.
bool OnWayland();
// False where a window can neither learn nor set its place on the screen (Wayland): the
// compositor places it.
bool WindowPositionsKnown();

// The surface to draw a frame of `width` x `height` device pixels into. A size that the window
// manager forced on the window is taken back first, so the surface never grows past the frames
// drawn into it, whatever size was asked for. Throws std::runtime_error with SDL's reason when
// the window has no surface: a window that would silently stay blank is an error.
SDL_Surface* FrameSurface(SDL_Window* window, int width, int height);

}  // namespace display::sdl
