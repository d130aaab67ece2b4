// A timer ticking from the runtime's message loop on the display's clock.
#pragma once

#include <cstdint>

#include "platform/forms/event.h"

namespace forms {

class Timer {
 public:
  Timer();
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Milliseconds between ticks; 0 never ticks. Setting it restarts the count.
  std::uint32_t Interval() const { return interval_; }
  void SetInterval(std::uint32_t ms);
  // Enabling starts the count from now.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Raised by the message loop each time the interval has passed while enabled.
  Event<> Tick;

  // For the runtime: the clock time of the next tick, when the timer runs.
  bool Running() const { return enabled_ && interval_ > 0; }
  std::uint64_t Due() const { return due_; }
  void Fired(std::uint64_t now);

 private:
  void Restart();

  std::uint32_t interval_ = 0;
  bool enabled_ = false;
  std::uint64_t due_ = 0;
};

}  // namespace forms
