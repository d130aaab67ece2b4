// SDL key symbols and modifiers as the runtime's classic key codes and shift mask.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>

namespace display::sdl {

// The classic code of a key, or 0 for a key that has none.
std::int16_t ClassicKeyCode(SDL_Keycode key);
// 1 Shift, 2 Ctrl, 4 Alt.
std::int16_t ShiftMask(Uint16 modifiers);
// 1 left, 2 right, 4 middle; 0 for other buttons.
std::int16_t MouseButtonCode(Uint8 button);

}  // namespace display::sdl
