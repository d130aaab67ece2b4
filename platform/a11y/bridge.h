// The accessibility bridge: the model's objects as ATK objects, handed to AT-SPI2 through the
// at-spi2-atk bridge, whose D-Bus traffic runs in the display's own waits.
//
// Off with NO_AT_BRIDGE=1. Without a session bus it is silently absent.
#pragma once

#include <memory>

#include "platform/forms/application/display.h"

namespace a11y {

class Bridge {
 public:
  // Starts the bridge for the program on `display`; null when it is off or cannot start, or
  // when neither the session bus (`sessionBus`: whether the desktop has one) nor an accessibility
  // bus named by AT_SPI_BUS_ADDRESS is there.
  static std::unique_ptr<Bridge> Start(forms::Display& display, bool sessionBus);
  ~Bridge();
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

 private:
  struct Parts;
  explicit Bridge(forms::Display& display);
  forms::Display& display_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace a11y
