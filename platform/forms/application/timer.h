// A timer ticking from the runtime's message loop on the display's clock.
#pragma once

#include <cstdint>

#include "platform/forms/controls/window.h"
#include "platform/forms/event.h"

namespace forms {

class Timer {
 public:
  Timer();
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Milliseconds between ticks; 0 never ticks. Setting it restarts the count.
  void SetInterval(std::uint32_t ms);
  // Enabling starts the count from now.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // A timer whose tick only asks which window is under the pointer (hover tracking). While the
  // window there is the one its last tick saw, another tick would change nothing, so it is left
  // out: a resting pointer costs no wake-ups, and a long wait on the virtual clock no steps.
  void SetWatchesPointer(bool watches) { watchesPointer_ = watches; }

  // Raised by the message loop each time the interval has passed while enabled.
  Event<> Tick;

  // For the runtime: the clock time of the next tick, when the timer runs.
  bool Running() const { return enabled_ && interval_ > 0; }
  std::uint64_t Due() const { return due_; }
  // A pointer watcher whose tick would see what its last one saw.
  bool Idle() const;
  // The tick due now runs: the next one is an interval later.
  void Fired(std::uint64_t now);
  // The tick due now is left out (Idle): the next one is at the first interval after `now`.
  void Skip(std::uint64_t now);

 private:
  void Restart();

  std::uint32_t interval_ = 0;
  bool enabled_ = false;
  bool watchesPointer_ = false;
  std::uint64_t due_ = 0;
  // The window under the pointer when the last tick ran, once one ran since the start.
  bool seen_ = false;
  HWND seenWindow_;
};

}  // namespace forms
