#include "platform/forms/timer.h"

#include "platform/forms/application.h"

namespace forms {

Timer::Timer() {
  Application::Get().AddTimer(this);
}

Timer::~Timer() {
  Application::Get().RemoveTimer(this);
}

void Timer::SetInterval(std::uint32_t ms) {
  interval_ = ms;
  Restart();
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Restart();
}

void Timer::Restart() {
  due_ = Application::Get().Now() + interval_;
}

void Timer::Fired(std::uint64_t now) {
  due_ = now + interval_;
}

}  // namespace forms
