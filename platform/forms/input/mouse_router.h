// What a form knows of the mouse between its events, and where each event goes: the control that
// took the press (it keeps the mouse until the last button is up), the buttons held, the last
// click (a second press soon and near it is a double click), and the control the cursor rests on
// (whose tooltip shows after a delay).
#pragma once

#include <cstdint>

#include "platform/gdi/gdi.h"

namespace forms {

class Control;
class Form;

// What a mouse event the runtime routes to a form is.
enum class MouseKind : std::uint8_t { Move, Down, Up };

class MouseRouter {
 public:
  // A second press this soon, this near, is a double click.
  static constexpr std::uint64_t kDoubleClickMs = 500;
  static constexpr int kDoubleClickSlop = 2;  // pixels the second press may stray
  // The tooltip shows once the cursor rested on a control with ToolTipText this long.
  static constexpr std::uint64_t kToolTipDelayMs = 500;

  // Whether a press at `b` is that near one at `a` (points anywhere in the 32-bit range).
  static bool WithinDoubleClickSlop(gdi::POINT a, gdi::POINT b);

  explicit MouseRouter(Form& form) : form_(form) {}
  MouseRouter(const MouseRouter&) = delete;
  MouseRouter& operator=(const MouseRouter&) = delete;

  // An event at a client point (pixels) at clock time `now`: to the control under it or holding
  // the press, in the control's pixels, or to the form's own events in twips; clicks and double
  // clicks follow from presses and releases.
  void Deliver(MouseKind kind, std::int16_t button, std::int16_t shift, gdi::POINT client,
               std::uint64_t now);
  // While a popup menu takes the mouse: the buttons it sees pressed and released (the last
  // release ends a press the menu interrupted).
  void MenuPress(std::int16_t button);
  void MenuRelease(std::int16_t button);
  // The cursor left the form.
  void Left(std::uint64_t now);
  // The form's controls are going: nothing may point at them.
  void Forget();

  // The clock time the tooltip is due, UINT64_MAX when none is to show.
  std::uint64_t ToolTipDue() const;
  // Shows the tooltip when it is due.
  void CheckToolTip(std::uint64_t now);
  // The control whose tooltip shows, or null; and where the cursor rests (client pixels).
  const Control* ToolTipControl() const { return tipShown_ ? hover_ : nullptr; }
  gdi::POINT RestPoint() const { return hoverPoint_; }

 private:
  void UpdateHover(Control* under, gdi::POINT client, std::uint64_t now);
  void HideToolTipForPress();
  Control* CaptureTarget(Control* under) const;
  // Hands a mouse event to `target` in its pixels, or to the form's own events in twips.
  void Route(MouseKind kind, Control* target, std::int16_t button, std::int16_t shift,
             gdi::POINT client);
  void Press(Control* target, std::int16_t button, std::int16_t shift, gdi::POINT client,
             std::uint64_t now);
  void Release(Control* target, std::int16_t button, std::int16_t shift, gdi::POINT client,
               std::uint64_t now);
  void EndPress();

  Form& form_;
  Control* pressed_ = nullptr;  // the control that took the press (capture), or null: the form
  bool pressActive_ = false;
  std::int16_t buttons_ = 0;
  Control* hover_ = nullptr;
  std::uint64_t hoverSince_ = 0;
  gdi::POINT hoverPoint_;
  bool tipShown_ = false;
  bool tipSuppressed_ = false;
  Control* lastClick_ = nullptr;
  bool lastClickValid_ = false;
  std::int16_t lastClickButton_ = 0;
  std::uint64_t lastClickTime_ = 0;
  gdi::POINT lastClickPoint_;
  bool secondPress_ = false;
};

}  // namespace forms
