#include "platform/forms/application/timer.h"

#include "platform/forms/application/application.h"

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
  seen_ = false;
}

namespace {

HWND WindowUnderPointer() {
  gdi::POINT cursor;
  return GetCursorPos(&cursor) ? WindowFromPoint(cursor) : HWND{};
}

}  // namespace

bool Timer::Idle() const {
  return watchesPointer_ && seen_ && WindowUnderPointer() == seenWindow_;
}

void Timer::Fired(std::uint64_t now) {
  due_ = now + interval_;
  if (watchesPointer_) {
    seen_ = true;
    seenWindow_ = WindowUnderPointer();
  }
}

void Timer::Skip(std::uint64_t now) {
  if (interval_ == 0 || due_ > now) return;
  due_ += (static_cast<std::uint64_t>(now - due_) / interval_ + 1) * interval_;
}

}  // namespace forms
