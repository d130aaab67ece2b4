#include "platform/display/sdl/session_bus.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace display::sdl {
namespace {

constexpr const char* kSessionBusAddress = "DBUS_SESSION_BUS_ADDRESS";

}  // namespace

bool SessionBusReachable() {
  const char* address = std::getenv(kSessionBusAddress);
  if (address != nullptr && *address != '\0') return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  return runtime != nullptr && *runtime != '\0' &&
         std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", error);
}

NoBusLaunch::NoBusLaunch() {
  if (SessionBusReachable()) return;
  if (const char* value = std::getenv(kSessionBusAddress)) before_ = value;
  engaged_ = setenv(kSessionBusAddress, "disabled:", 1) == 0;
}

NoBusLaunch::~NoBusLaunch() {
  if (!engaged_) return;
  if (before_) {
    setenv(kSessionBusAddress, before_->c_str(), 1);
  } else {
    unsetenv(kSessionBusAddress);
  }
}

}  // namespace display::sdl
