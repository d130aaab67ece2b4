#include "platform/forms/application/application.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>

#include "platform/forms/accessibility/message_box_access.h"
#include "platform/forms/application/timer.h"
#include "platform/forms/controls/window_table.h"
#include "platform/forms/error.h"
#include "platform/forms/form.h"
#include "platform/forms/input/keys.h"
#include "platform/gdi/coords.h"

namespace forms {

Application& Application::Get() {
  // Never destroyed: ending the program must run no form's or control's clean-up.
  static Application* app = new Application();
  return *app;
}

void Application::SetDisplay(Display* display) {
  display_ = display;
  const int scale = display != nullptr ? display->Scale() : 1;
  if (scale == scale_) return;
  scale_ = scale;
  const std::vector<Form*> forms = forms_;
  for (Form* form : forms) form->ScaleChanged();
}

std::uint64_t Application::Now() const {
  return display_ != nullptr ? display_->NowMs() : 0;
}

void Application::AddForm(Form* form) {
  forms_.push_back(form);
  WindowTreeChanged();
}

void Application::RemoveForm(Form* form) {
  std::erase(forms_, form);
  WindowTreeChanged();
  if (mouseForm_ == form) mouseForm_ = nullptr;
}

void Application::BringToFront(Form* form) {
  std::erase(forms_, form);
  forms_.insert(forms_.begin(), form);
  WindowTreeChanged();
}

void Application::AddTimer(Timer* timer) {
  timers_.push_back(timer);
}

void Application::RemoveTimer(Timer* timer) {
  std::erase(timers_, timer);
}

Form* Application::ActiveForm() const {
  for (Form* form : forms_) {
    if (form->Shown() && form->GetWindowState() != WindowState::Minimized) return form;
  }
  return nullptr;
}

Form* Application::FormAt(gdi::POINT screen) const {
  for (Form* form : forms_) {
    if (!form->Shown() || form->GetWindowState() == WindowState::Minimized) continue;
    const gdi::POINT o = form->ScreenPosition();
    // In 64 bits: a form may lie anywhere, its far edge beyond the 32-bit range.
    const std::int64_t x = screen.x, y = screen.y;
    if (x >= o.x && y >= o.y && x < std::int64_t{o.x} + form->ClientPixelWidth() &&
        y < std::int64_t{o.y} + form->ClientPixelHeight()) {
      return form;
    }
  }
  return nullptr;
}

void Application::Dispatch(const InputEvent& event) {
  using T = InputEvent::Type;
  switch (event.type) {
    case T::MouseMove:
    case T::MouseDown:
    case T::MouseUp: {
      const gdi::POINT screen{event.x, event.y};
      Form* target = nullptr;
      if (const Window* w = WindowFromHandle(GetCapture())) {
        target = w->control != nullptr ? w->control->Parent() : w->form;
      } else {
        target = FormAt(screen);
      }
      if (mouseForm_ != nullptr && mouseForm_ != target) mouseForm_->Mouse().Left(Now());
      mouseForm_ = target;
      if (target == nullptr) return;
      const gdi::POINT o = target->ScreenPosition();
      const MouseKind kind = event.type == T::MouseMove   ? MouseKind::Move
                             : event.type == T::MouseDown ? MouseKind::Down
                                                          : MouseKind::Up;
      target->DeliverMouse(
          kind, event.button, event.shift,
          {gdi::SubtractSaturated(screen.x, o.x), gdi::SubtractSaturated(screen.y, o.y)});
      return;
    }
    case T::KeyDown:
    case T::KeyUp:
      if (AccessibilityObserver* observer = accessibility::Observer();
          observer != nullptr &&
          observer->KeyEvent(event.type == T::KeyDown, event.keysym, event.keycode, event.shift)) {
        return;  // a reader's command key
      }
      if (Form* form = ActiveForm()) {
        form->DeliverKey(event.type == T::KeyDown, event.key, event.shift);
      }
      return;
    case T::Text:
      if (Form* form = ActiveForm()) form->DeliverText(event.text);
      return;
    case T::WindowMoved:
    case T::Minimized:
    case T::Restored:
      for (Form* form : forms_) {
        if (form->hWnd().value != event.window) continue;
        if (event.type == T::WindowMoved) {
          form->DisplayMoved({event.x, event.y});
        } else {
          form->DisplayMinimized(event.type == T::Minimized);
        }
      }
      return;
    case T::Close:
    case T::Quit:
      End();
  }
}

void Application::DispatchGuarded(const InputEvent& event) {
  try {
    Dispatch(event);
  } catch (const RuntimeError& error) {
    ReportError(error);
  }
}

void Application::ProcessPosted() {
  while (!posted_.empty() || !tasks_.empty()) {
    if (!posted_.empty()) {
      const InputEvent event = posted_.front();
      posted_.pop_front();
      DispatchGuarded(event);
      continue;
    }
    const std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    try {
      task();
    } catch (const RuntimeError& error) {
      ReportError(error);
    }
  }
}

void Application::DoEvents() {
  if (display_ == nullptr) return;
  // Bounded: input that handlers keep posting cannot hold the caller forever.
  for (int round = 0; round < 10000; ++round) {
    ProcessPosted();
    std::optional<InputEvent> event = display_->PollEvent(0);
    if (!event) break;
    DispatchGuarded(*event);
  }
  ProcessPosted();
  RunDueTimers();
  ProcessPosted();
  ProcessPaints();
}

void Application::ProcessPaints() {
  const std::vector<Form*> forms = forms_;
  for (Form* form : forms) {
    if (form->Shown()) form->Present();
  }
}

int Application::Run() {
  while (!ended_ && display_ != nullptr) {
    const bool anyShown =
        std::any_of(forms_.begin(), forms_.end(), [](Form* f) { return f->Shown(); });
    if (!anyShown) break;
    const std::uint64_t now = Now();
    const std::uint64_t due = NextTimerDue();
    // Sleeps until input arrives or the next timer (or tooltip) is due; with nothing due the
    // wait has no end, so an idle window uses no CPU.
    constexpr std::uint64_t kForever = std::numeric_limits<std::uint32_t>::max();
    const std::uint32_t wait =
        due <= now ? 0 : static_cast<std::uint32_t>(std::min<std::uint64_t>(due - now, kForever));
    if (std::optional<InputEvent> event = display_->PollEvent(wait)) DispatchGuarded(*event);
    DoEvents();
  }
  return 0;
}

void Application::End() {
  ended_ = true;
  if (endHandler_) endHandler_();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(0);
}

int Application::MsgBox(std::string_view text) {
  if (display_ != nullptr) {
    const accessibility::MessageBoxAccessible box(title_, std::string(text));
    display_->MessageBox(title_, text);
  } else {
    std::cerr << title_ << ": " << text << '\n';
  }
  return 1;
}

void Application::ReportError(const RuntimeError& error) {
  MsgBox(error.Describe());
}

void Application::SendKeys(std::string_view keys) {
  std::vector<InputEvent> events;
  std::int16_t shift = 0;
  const auto press = [&](std::int16_t code, std::string text) {
    AppendKeyStroke(events, code, shift, std::move(text));
    shift = 0;
  };
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const char c = keys[i];
    if (c == '+') {
      shift |= kShiftMask;
    } else if (c == '^') {
      shift |= kCtrlMask;
    } else if (c == '%') {
      shift |= kAltMask;
    } else if (c == '{') {
      const std::size_t close = keys.find('}', i + 2);
      if (close == std::string_view::npos) throw RuntimeError(kErrInvalidCall, keys);
      const std::string_view name = keys.substr(i + 1, close - i - 1);
      if (const std::int16_t code = KeyCodeNamed(name); code != 0) {
        press(code, "");
      } else if (name.size() == 1) {
        press(0, std::string(name));  // a literal, such as {+}
      } else {
        throw RuntimeError(kErrInvalidCall, keys);
      }
      i = close;
    } else if (c == '~') {
      press(kKeyReturn, "");
    } else {
      const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      const bool letterOrDigit = (upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9');
      press(letterOrDigit ? static_cast<std::int16_t>(upper) : std::int16_t{0}, std::string(1, c));
    }
  }
  posted_.insert(posted_.end(), events.begin(), events.end());
}

void Application::RunDueTimers() {
  const std::uint64_t now = Now();
  std::vector<Timer*> due;
  for (Timer* timer : timers_) {
    if (timer->Running() && timer->Due() <= now) due.push_back(timer);
  }
  std::stable_sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->Due() < b->Due(); });
  for (Timer* timer : due) {
    // A handler before may have stopped or destroyed it.
    if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) continue;
    if (!timer->Running() || timer->Due() > now) continue;
    if (timer->Idle()) {
      timer->Skip(now);
      continue;
    }
    timer->Fired(now);
    try {
      timer->Tick.Raise();
    } catch (const RuntimeError& error) {
      ReportError(error);
    }
  }
  const std::vector<Form*> forms = forms_;
  for (Form* form : forms) form->Mouse().CheckToolTip(now);
}

std::uint64_t Application::NextTimerDue() const {
  std::uint64_t next = std::numeric_limits<std::uint64_t>::max();
  for (const Timer* timer : timers_) {
    if (timer->Running() && !timer->Idle()) next = std::min(next, timer->Due());
  }
  for (const Form* form : forms_) next = std::min(next, form->Mouse().ToolTipDue());
  return next;
}

void Application::SystemColorsChanged() {
  const std::vector<Form*> forms = forms_;
  for (Form* form : forms) form->AmbientChanged("SystemColors");
}

void DoEvents() {
  Application::Get().DoEvents();
}
int MsgBox(std::string_view text) {
  return Application::Get().MsgBox(text);
}
void SendKeys(std::string_view keys) {
  Application::Get().SendKeys(keys);
}

}  // namespace forms
