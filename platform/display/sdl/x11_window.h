// Window properties that SDL leaves wrong or unset on X11. Each does nothing on another window
// system.
#pragma once

#include <SDL2/SDL.h>

#include <string>

namespace display::sdl {

// Writes the old-style title property WM_NAME as the ICCCM wants it: Latin-1 text as STRING,
// other text as COMPOUND_TEXT (or, where this system cannot convert it, UTF8_STRING). SDL writes
// the title's UTF-8 bytes there typed as Latin-1. _NET_WM_NAME, which SDL writes right, stays.
void SetX11WindowName(SDL_Window* window, const std::string& title);

// Marks a window not yet shown as a modal dialog of `owner`: transient for it
// (WM_TRANSIENT_FOR), of the dialog type, in the modal state, and out of the task bar.
void MarkX11ModalDialog(SDL_Window* window, SDL_Window* owner);

// Rings the X server's bell at the desktop's volume (a refused key).
void RingX11Bell(SDL_Window* window);

}  // namespace display::sdl
