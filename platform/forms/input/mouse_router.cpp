#include "platform/forms/input/mouse_router.h"

#include <cstdlib>

#include "platform/forms/controls/window_table.h"
#include "platform/forms/form.h"
#include "platform/forms/units/units.h"

namespace forms {

bool MouseRouter::WithinDoubleClickSlop(gdi::POINT a, gdi::POINT b) {
  const auto near = [](std::int64_t p, std::int64_t q) {
    return std::llabs(p - q) <= kDoubleClickSlop;
  };
  return near(a.x, b.x) && near(a.y, b.y);
}

void MouseRouter::Deliver(MouseKind kind, std::int16_t button, std::int16_t shift,
                          gdi::POINT client, std::uint64_t now) {
  Control* under = form_.ControlAt(client);
  if (kind == MouseKind::Move) UpdateHover(under, client, now);
  Control* target = CaptureTarget(under);
  switch (kind) {
    case MouseKind::Down:
      Press(target, button, shift, client, now);
      return;
    case MouseKind::Move:
      Route(MouseKind::Move, target, buttons_, shift, client);
      return;
    case MouseKind::Up:
      Release(target, button, shift, client, now);
      return;
  }
}

void MouseRouter::Press(Control* target, std::int16_t button, std::int16_t shift, gdi::POINT client,
                        std::uint64_t now) {
  HideToolTipForPress();
  const bool first = !pressActive_;
  if (first) {
    pressed_ = target;
    pressActive_ = true;
    secondPress_ = lastClickValid_ && lastClick_ == target && lastClickButton_ == button &&
                   now - lastClickTime_ <= kDoubleClickMs &&
                   WithinDoubleClickSlop(lastClickPoint_, client);
    SetCapture(target != nullptr && target->Windowed() ? target->hWnd() : form_.hWnd());
    // The focus moves before the press arrives.
    if (target != nullptr && target->CanTakeFocus()) form_.SetFocusTo(target);
  }
  buttons_ = static_cast<std::int16_t>(buttons_ | button);
  if (first && secondPress_) {
    if (target != nullptr) {
      target->HandleDblClick();
    } else {
      form_.DblClick.Raise();
    }
    return;
  }
  Route(MouseKind::Down, target, button, shift, client);
}

void MouseRouter::Release(Control* target, std::int16_t button, std::int16_t shift,
                          gdi::POINT client, std::uint64_t now) {
  buttons_ = static_cast<std::int16_t>(buttons_ & ~button);
  // The capture ends with the last button, also one a control took without a press.
  const bool last = buttons_ == 0;
  const bool hadPress = pressActive_;
  Control* pressedOn = pressed_;
  if (last) {
    pressActive_ = false;
    pressed_ = nullptr;
    ReleaseCapture();
  }
  Route(MouseKind::Up, target, button, shift, client);
  if (!last || !hadPress) return;
  if (secondPress_) {
    secondPress_ = false;
    lastClickValid_ = false;
    return;
  }
  // A click needs the release over the control that took the press.
  if (form_.ControlAt(client) != pressedOn || target != pressedOn) {
    lastClickValid_ = false;
    return;
  }
  lastClick_ = pressedOn;
  lastClickValid_ = true;
  lastClickButton_ = button;
  lastClickTime_ = now;
  lastClickPoint_ = client;
  if (pressedOn != nullptr) {
    pressedOn->HandleClick();
  } else {
    form_.Click.Raise();
  }
}

void MouseRouter::MenuPress(std::int16_t button) {
  buttons_ = static_cast<std::int16_t>(buttons_ | button);
}

void MouseRouter::MenuRelease(std::int16_t button) {
  buttons_ = static_cast<std::int16_t>(buttons_ & ~button);
  if (buttons_ != 0) return;
  pressActive_ = false;
  pressed_ = nullptr;
  secondPress_ = false;
  lastClickValid_ = false;
  ReleaseCapture();
}

void MouseRouter::Forget() {
  pressed_ = nullptr;
  pressActive_ = false;
  hover_ = nullptr;
  lastClick_ = nullptr;
  lastClickValid_ = false;
}

Control* MouseRouter::CaptureTarget(Control* under) const {
  if (const Window* w = WindowFromHandle(GetCapture())) {
    if (w->control != nullptr && w->control->Parent() == &form_) return w->control;
    if (w->control == nullptr && w->form == &form_ && !pressActive_) return nullptr;
  }
  return pressActive_ ? pressed_ : under;
}

void MouseRouter::Route(MouseKind kind, Control* target, std::int16_t button, std::int16_t shift,
                        gdi::POINT client) {
  if (target != nullptr) {
    const gdi::POINT p = target->FromClient(client);
    switch (kind) {
      case MouseKind::Move:
        target->HandleMouseMove(button, shift, p.x, p.y);
        return;
      case MouseKind::Down:
        target->HandleMouseDown(button, shift, p.x, p.y);
        return;
      case MouseKind::Up:
        target->HandleMouseUp(button, shift, p.x, p.y);
        return;
    }
    return;
  }
  float x = static_cast<float>(PixelsToTwips(client.x));
  float y = static_cast<float>(PixelsToTwips(client.y));
  Event<std::int16_t, std::int16_t, float, float>& event = kind == MouseKind::Move ? form_.MouseMove
                                                           : kind == MouseKind::Down
                                                               ? form_.MouseDown
                                                               : form_.MouseUp;
  event.Raise(button, shift, x, y);
}

void MouseRouter::UpdateHover(Control* under, gdi::POINT client, std::uint64_t now) {
  if (under == hover_) return;
  hover_ = under;
  hoverSince_ = now;
  hoverPoint_ = client;
  tipSuppressed_ = false;
  if (tipShown_) {
    tipShown_ = false;
    form_.Invalidate();
  }
}

void MouseRouter::Left(std::uint64_t now) {
  UpdateHover(nullptr, {}, now);
}

// A press hides the tooltip, and it stays hidden until the cursor moves to another control.
void MouseRouter::HideToolTipForPress() {
  if (tipShown_ || !tipSuppressed_) {
    tipShown_ = false;
    tipSuppressed_ = true;
    form_.Invalidate();
  }
}

std::uint64_t MouseRouter::ToolTipDue() const {
  if (!form_.Shown() || hover_ == nullptr || tipShown_ || tipSuppressed_ ||
      hover_->ToolTipText().empty()) {
    return UINT64_MAX;
  }
  return hoverSince_ + kToolTipDelayMs;
}

void MouseRouter::CheckToolTip(std::uint64_t now) {
  if (ToolTipDue() <= now) {
    tipShown_ = true;
    form_.Invalidate();
  }
}

}  // namespace forms
