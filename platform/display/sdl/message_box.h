// The modal message box of the SDL backend: a small window of its own, drawn with the raster
// layer so Persian text is shaped and ordered right, with one OK button.
#pragma once

#include <SDL2/SDL.h>

#include <functional>
#include <string>

namespace display::sdl {

// Shows `text` under the title `title`, centred over `owner` (or the screen when it is null), and
// returns once the user has closed it (OK, Return, Space, Escape or the window's close request).
// Input to other windows is dropped meanwhile; `repaintOwner` is called whenever the owner needs
// its picture again. The box is drawn at the device scale `scale`, like the owner. `wait` takes
// the next event; false when the box is to close without one (answered by other means, or the
// wait failed).
void RunMessageBox(SDL_Window* owner, const std::string& title, const std::string& text, int scale,
                   const std::function<void()>& repaintOwner,
                   const std::function<bool(SDL_Event*)>& wait);

}  // namespace display::sdl
