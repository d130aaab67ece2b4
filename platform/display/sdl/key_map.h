// SDL key symbols and modifiers as the runtime's classic key codes and shift mask.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>

namespace display::sdl {

// The classic code of a key, or 0 for a key that has none. A key whose layout gives a letter or
// digit of another script (Persian, say) counts as the Latin key at its US position, which SDL's
// scancode names, so Ctrl+C copies whatever layout is active.
std::int16_t ClassicKeyCode(const SDL_Keysym& key);
// The X keysym of a key (BackSpace 0xFF08, a letter its small form), or 0 for none: what screen
// readers are told of keys, whatever the window system.
std::uint32_t X11Keysym(SDL_Keycode key);
// Whether text typed while these modifiers are held goes into the text: never with Ctrl, which
// makes a key a shortcut (with a non-Latin layout the window system still sends its letter).
bool InsertsText(Uint16 modifiers);
// 1 Shift, 2 Ctrl, 4 Alt.
std::int16_t ShiftMask(Uint16 modifiers);
// 1 left, 2 right, 4 middle; 0 for other buttons.
std::int16_t MouseButtonCode(Uint8 button);

}  // namespace display::sdl
