#include "platform/a11y/bridge.h"

#include <atk-bridge.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/a11y/events.h"
#include "platform/a11y/glib_wait.h"
#include "platform/a11y/util.h"

namespace a11y {
namespace {

bool TurnedOff() {
  const char* value = std::getenv("NO_AT_BRIDGE");
  return value != nullptr && std::string(value) == "1";
}

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// Whether a bus is there to reach: the accessibility bus's address, the session bus's, or the
// socket systemd and dbus-user-session keep in the runtime folder. Asked first, since without
// any the D-Bus library would try to launch a bus of its own.
bool BusReachable() {
  if (Set("AT_SPI_BUS_ADDRESS") || Set("DBUS_SESSION_BUS_ADDRESS")) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  return runtime != nullptr && *runtime != '\0' &&
         std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", error);
}

// The bridge's complaints when the bus or the registry cannot be reached are not the person's.
void Quiet(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

}  // namespace

struct Bridge::Parts {
  GLibWait wait;
  Events events;
};

std::unique_ptr<Bridge> Bridge::Start(forms::Display& display) {
  if (TurnedOff() || !BusReachable()) return nullptr;
  std::unique_ptr<Bridge> bridge(new Bridge(display));
  InstallAtkUtil();
  const GLogFunc before = g_log_set_default_handler(Quiet, nullptr);
  const int failed = atk_bridge_adaptor_init(nullptr, nullptr);
  g_log_set_default_handler(before, nullptr);
  if (failed != 0) return nullptr;
  forms::accessibility::SetObserver(&bridge->parts_->events);
  display.SetWaitSource(&bridge->parts_->wait);
  return bridge;
}

Bridge::Bridge(forms::Display& display) : display_(display), parts_(std::make_unique<Parts>()) {}

Bridge::~Bridge() {
  display_.SetWaitSource(nullptr);
  forms::accessibility::SetObserver(nullptr);
  atk_bridge_adaptor_cleanup();
}

}  // namespace a11y
