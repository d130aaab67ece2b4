#include "platform/display/sdl/event_wait.h"

#include <SDL2/SDL_syswm.h>

#include <span>

#if defined(SDL_VIDEO_DRIVER_WAYLAND)
#include <wayland-client.h>
#endif

namespace display::sdl {
namespace {

bool Take(SDL_Event* event) {
  SDL_PumpEvents();
  return SDL_PeepEvents(event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

// Sends what is buffered for the window system and gives its connection's descriptor, or -1;
// with `ready` set when events are already queued on the client's side.
int WindowSystemFd(SDL_Window* window, bool* ready) {
  *ready = false;
  if (window == nullptr) return -1;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return -1;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11) {
    // Flushes, and counts what Xlib read already (a reply may have brought events along).
    *ready = XEventsQueued(info.info.x11.display, QueuedAfterFlush) > 0;
    return ConnectionNumber(info.info.x11.display);
  }
#endif
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
  if (info.subsystem == SDL_SYSWM_WAYLAND) {
    wl_display_flush(info.info.wl.display);
    return wl_display_get_fd(info.info.wl.display);
  }
#endif
  return -1;
}

}  // namespace

bool EventWait::Next(SDL_Window* window, forms::WaitSource& source, int timeoutMs,
                     SDL_Event* event) {
  if (Take(event)) return true;
  fds_.clear();
  bool ready = false;
  const int fd = WindowSystemFd(window, &ready);
  if (fd >= 0) fds_.push_back({fd, POLLIN, 0});
  const std::size_t first = fds_.size();
  int timeout = ready ? 0 : timeoutMs;
  source.Prepare(fds_, timeout);
  polls_.clear();
  for (const forms::WaitSource::Descriptor& d : fds_) polls_.push_back({d.fd, d.events, 0});
  if (::poll(polls_.data(), polls_.size(), timeout) > 0) {
    for (std::size_t i = 0; i < polls_.size(); ++i) fds_[i].revents = polls_[i].revents;
  }
  source.Dispatch(std::span(fds_).subspan(first));
  return Take(event);
}

}  // namespace display::sdl
