// Waiting for the next SDL event beside other work (the accessibility bus): one poll() on the
// window system's connection and the other work's descriptors, with no thread or timer.
#pragma once

#include <poll.h>

#include <SDL2/SDL.h>

#include <vector>

#include "platform/forms/application/display.h"

namespace display::sdl {

class EventWait {
 public:
  // Takes the next event into `*event`, waiting up to `timeoutMs` (-1: no limit) for it or for
  // the source's descriptors. False without one: it timed out, or the source ran (it may have
  // changed what is to be drawn). `window` is any window of ours, for its connection.
  bool Next(SDL_Window* window, forms::WaitSource& source, int timeoutMs, SDL_Event* event);

 private:
  std::vector<forms::WaitSource::Descriptor> fds_;
  std::vector<pollfd> polls_;
};

}  // namespace display::sdl
