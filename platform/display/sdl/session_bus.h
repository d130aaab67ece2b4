// Whether the desktop session has a D-Bus bus, and keeping SDL from launching one when it has none.
#pragma once

#include <optional>
#include <string>

namespace display::sdl {

// True when a session bus is there to reach: DBUS_SESSION_BUS_ADDRESS names one, or the socket
// that systemd and dbus-user-session keep in XDG_RUNTIME_DIR exists. Without either, the D-Bus
// library would launch a bus of its own (dbus-launch) for whoever asks, which outlives us.
bool SessionBusReachable();

// While it lives and no session bus is reachable, the session bus's address reads "disabled:",
// the D-Bus address that never connects: SDL, which asks for the session bus as it starts (input
// methods, the screen saver), finds none instead of autolaunching one. SDL does not ask again.
// The variable is put back as it was at the end, so nothing that reads it later sees a change.
// Made and ended on the one thread that runs before any other starts.
class NoBusLaunch {
 public:
  NoBusLaunch();
  ~NoBusLaunch();
  NoBusLaunch(const NoBusLaunch&) = delete;
  NoBusLaunch& operator=(const NoBusLaunch&) = delete;

 private:
  bool engaged_ = false;
  std::optional<std::string> before_;  // the variable's value, when it was set (to "")
};

}  // namespace display::sdl
