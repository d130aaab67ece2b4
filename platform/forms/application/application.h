// The runtime of the process: its display, forms, message loop, timers and message boxes.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/application/display.h"
#include "platform/forms/controls/window.h"

namespace forms {

class Form;
class RuntimeError;
class Timer;

class Application {
 public:
  // The one runtime of the process (created on first use, never destroyed: ending the program
  // runs no form's or control's clean-up).
  static Application& Get();

  // The display the runtime shows on and takes input from (not owned; null detaches). A change
  // of device scale has every form repainted at the new one.
  void SetDisplay(Display* display);
  Display* GetDisplay() const { return display_; }
  // The device scale forms and controls draw at: the display's, 1 without one.
  int Scale() const { return scale_; }

  // The application's title: the caption of message boxes (the program sets its own).
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }

  // Processes everything pending: input events, posted keystrokes, due timers, repaints.
  void DoEvents();
  // Repaints what is due (composes and presents changed forms), nothing else: no input, no
  // timers. For a control that needs its parent's pixels up to date.
  void ProcessPaints();
  // The message loop: runs until End or until no form is shown. Returns 0.
  int Run();
  // Ends the program at once: no handler runs afterwards. Calls the end handler (by default it
  // flushes the standard streams and exits the process with status 0).
  [[noreturn]] void End();
  // Replaces the end handler (tests, the script runner). It must not return: throw or exit.
  void SetEndHandler(std::function<void()> handler) { endHandler_ = std::move(handler); }
  const std::function<void()>& EndHandler() const { return endHandler_; }

  // A modal message box with OK and the title as caption; returns 1 (OK) when it is closed.
  int MsgBox(std::string_view text);
  // Shows an error that escaped an event handler.
  void ReportError(const RuntimeError& error);

  // Posts keystrokes to the active form, handled after the current handler ("{Tab}", "+{Tab}",
  // "{Enter}", "{Esc}", "{Left}" ... and plain characters; "+" Shift, "^" Ctrl, "%" Alt).
  // Raises 5 for a malformed string.
  void SendKeys(std::string_view keys);

  // Runs `task` from the message loop, after the current handler, like posted keystrokes.
  void Post(std::function<void()> task) { tasks_.push_back(std::move(task)); }

  // The clock of the display in milliseconds (0 without a display).
  std::uint64_t Now() const;
  // Runs the timers that are due now.
  void RunDueTimers();
  // The earliest due time of a running timer that is not idle (Timer::Idle), or UINT64_MAX.
  std::uint64_t NextTimerDue() const;

  // The system colours changed: every user control gets AmbientChanged.
  void SystemColorsChanged();

  // Forms from the topmost down (shown ones only are on screen).
  const std::vector<Form*>& Forms() const { return forms_; }
  Form* ActiveForm() const;
  // The topmost shown, not minimised form whose client area holds the screen point, or null.
  Form* FormAt(gdi::POINT screen) const;

  // For the runtime's own classes.
  void AddForm(Form* form);
  void RemoveForm(Form* form);
  void BringToFront(Form* form);
  void AddTimer(Timer* timer);
  void RemoveTimer(Timer* timer);

 private:
  Application() = default;
  void Dispatch(const InputEvent& event);
  void DispatchGuarded(const InputEvent& event);
  void ProcessPosted();

  Display* display_ = nullptr;
  int scale_ = 1;
  std::string title_;
  std::vector<Form*> forms_;
  std::vector<Timer*> timers_;
  std::deque<InputEvent> posted_;
  std::deque<std::function<void()>> tasks_;
  std::function<void()> endHandler_;
  bool ended_ = false;
  Form* mouseForm_ = nullptr;
};

// Shorthands for Application::Get().
void DoEvents();
int MsgBox(std::string_view text);
void SendKeys(std::string_view keys);

}  // namespace forms
