// How the program answers X errors and messages that other clients can make it run into.
#pragma once

#include <SDL2/SDL.h>

namespace display::sdl {

// Any client can make SDL send requests that fail: a drag-and-drop message naming a window that
// is gone, a selection request from a window that has just closed, SDL's own wake-up message to
// a window destroyed on the main connection. Errors of that kind (a bad window, atom, length,
// match or value) are written once per kind of error and request, and the program goes on;
// Xlib's default would end it. Other errors still reach Xlib's handler, and a lost connection
// still ends the program with Xlib's message. Call it before SDL starts: SDL keeps the handler it
// finds and puts it back before it closes its connections, so an error read only as they close
// (a wake-up message on SDL's second connection to a window just destroyed) is survived too.
// Only Xlib is told, so it is harmless where SDL runs on Wayland; safe to call again.
void SurviveX11Errors();

// The program takes no drops. Drag-and-drop messages reach SDL from any client, also from
// sources that have vanished or lie about their data, and SDL would read the source's
// properties; they are discarded as they arrive on `window`'s connection. Does nothing unless
// `window` is an X11 window; safe to call for every window.
void IgnoreX11Drops(SDL_Window* window);

}  // namespace display::sdl
