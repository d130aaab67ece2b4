#include "platform/a11y/bridge.h"

#include <atk-bridge.h>

#include <cstdlib>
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

// The bridge's complaints when the bus or the registry cannot be reached are not the person's.
void Quiet(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

}  // namespace

struct Bridge::Parts {
  GLibWait wait;
  Events events;
};

std::unique_ptr<Bridge> Bridge::Start(forms::Display& display, bool sessionBus) {
  // Asked first: without a bus the D-Bus library would try to launch one of its own.
  if (TurnedOff() || !(sessionBus || Set("AT_SPI_BUS_ADDRESS"))) return nullptr;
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
