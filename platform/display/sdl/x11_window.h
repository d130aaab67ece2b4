// Window properties that SDL leaves wrong or unset on X11. Each does nothing on another window
// system.
#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <span>
#include <string>

#include "platform/display/sdl/sdl_display.h"

namespace display::sdl {

// Writes the old-style title property WM_NAME as the ICCCM wants it: Latin-1 text as STRING,
// other text as COMPOUND_TEXT (or, where this system cannot convert it, UTF8_STRING). SDL writes
// the title's UTF-8 bytes there typed as Latin-1. _NET_WM_NAME, which SDL writes right, stays.
void SetX11WindowName(SDL_Window* window, const std::string& title);

// Marks a window not yet shown as a modal dialog of `owner`: transient for it
// (WM_TRANSIENT_FOR), of the dialog type, in the modal state, and out of the task bar.
void MarkX11ModalDialog(SDL_Window* window, SDL_Window* owner);

// Writes _NET_WM_ICON with every image in order, where SDL writes one: each as its width, its
// height and its pixels as 0xAARRGGBB, the sizes a window manager or task bar picks from.
void SetX11WindowIcon(SDL_Window* window, std::span<const IconImage> images);

// Rings the X server's bell at the desktop's volume (a refused key).
void RingX11Bell(SDL_Window* window);

// True when a window manager runs on `window`'s X server that moves windows on a client's
// request (_NET_WM_MOVERESIZE among its _NET_SUPPORTED).
bool X11WindowManagerMoves(SDL_Window* window);

// The longest text one property of `window`'s X server holds: a selection SDL offers is written
// whole into one property, and a longer one would end the program. SIZE_MAX off X11.
std::size_t X11LargestText(SDL_Window* window);

}  // namespace display::sdl
