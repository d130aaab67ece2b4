// Mouse, key and text routing of a form: capture, click synthesis, focus, access keys.
#include <cstdlib>

#include "platform/forms/application/application.h"
#include "platform/forms/controls/window_table.h"
#include "platform/forms/form.h"
#include "platform/forms/input/keys.h"
#include "platform/forms/units/units.h"
#include "platform/gdi/coords.h"
#include "platform/gdi/utf8.h"

namespace forms {

namespace {

gdi::POINT Local(const Control* control, gdi::POINT client) {
  const gdi::RECT r = control->PixelRect();
  return {gdi::SubtractSaturated(client.x, r.left), gdi::SubtractSaturated(client.y, r.top)};
}

}  // namespace

bool Form::WithinDoubleClickSlop(gdi::POINT a, gdi::POINT b) {
  const auto near = [](std::int64_t p, std::int64_t q) {
    return std::llabs(p - q) <= kDoubleClickSlop;
  };
  return near(a.x, b.x) && near(a.y, b.y);
}

Control* Form::WindowedChildAt(gdi::POINT client) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    const Control* c = it->get();
    if (!c->Windowed() || !c->Visible()) continue;
    const gdi::POINT p = Local(c, client);
    if (c->HitTest(p.x, p.y)) return it->get();
  }
  return nullptr;
}

Control* Form::ControlAt(gdi::POINT client) const {
  if (Control* windowed = WindowedChildAt(client)) return windowed;
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    const Control* c = it->get();
    if (c->Windowed() || !c->Visible()) continue;
    const gdi::POINT p = Local(c, client);
    if (c->HitTest(p.x, p.y)) return it->get();
  }
  return nullptr;
}

Control* Form::CaptureTarget(Control* under) const {
  if (const Window* w = WindowFromHandle(GetCapture())) {
    if (w->control != nullptr && w->control->Parent() == this) return w->control;
    if (w->control == nullptr && w->form == this && !pressActive_) return nullptr;
  }
  return pressActive_ ? pressed_ : under;
}

void Form::UpdateHover(Control* under, gdi::POINT client) {
  if (under == hover_) return;
  hover_ = under;
  hoverSince_ = Application::Get().Now();
  hoverPoint_ = client;
  tipSuppressed_ = false;
  if (tipShown_) {
    tipShown_ = false;
    Invalidate();
  }
}

void Form::MouseLeft() {
  UpdateHover(nullptr, {});
}

std::uint64_t Form::ToolTipDue() const {
  if (!shown_ || hover_ == nullptr || tipShown_ || tipSuppressed_ ||
      hover_->ToolTipText().empty()) {
    return UINT64_MAX;
  }
  return hoverSince_ + kToolTipDelayMs;
}

void Form::CheckToolTip(std::uint64_t now) {
  if (ToolTipDue() <= now) {
    tipShown_ = true;
    Invalidate();
  }
}

void Form::RouteMouse(MouseKind kind, Control* target, std::int16_t button, std::int16_t shift,
                      gdi::POINT client) {
  if (target != nullptr) {
    const gdi::POINT p = Local(target, client);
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
  Event<std::int16_t, std::int16_t, float, float>& event = kind == MouseKind::Move   ? MouseMove
                                                           : kind == MouseKind::Down ? MouseDown
                                                                                     : MouseUp;
  event.Raise(button, shift, x, y);
}

void Form::DeliverMouse(MouseKind kind, std::int16_t button, std::int16_t shift,
                        gdi::POINT client) {
  if (menu_) {
    MenuMouse(kind, button, client);
    return;
  }
  Control* under = ControlAt(client);
  if (kind == MouseKind::Move) UpdateHover(under, client);
  Control* target = CaptureTarget(under);
  const std::uint64_t now = Application::Get().Now();

  if (kind == MouseKind::Down) {
    if (tipShown_ || !tipSuppressed_) {
      tipShown_ = false;
      tipSuppressed_ = true;
      Invalidate();
    }
    const bool first = !pressActive_;
    if (first) {
      pressed_ = target;
      pressActive_ = true;
      secondPress_ = lastClickValid_ && lastClick_ == target && lastClickButton_ == button &&
                     now - lastClickTime_ <= kDoubleClickMs &&
                     WithinDoubleClickSlop(lastClickPoint_, client);
      SetCapture(target != nullptr && target->Windowed() ? target->hWnd() : hwnd_);
      // The focus moves before the press arrives.
      if (target != nullptr && target->CanTakeFocus()) SetFocusTo(target);
    }
    buttons_ = static_cast<std::int16_t>(buttons_ | button);
    if (first && secondPress_) {
      if (target != nullptr) {
        target->HandleDblClick();
      } else {
        DblClick.Raise();
      }
      return;
    }
    RouteMouse(MouseKind::Down, target, button, shift, client);
    return;
  }

  if (kind == MouseKind::Move) {
    RouteMouse(MouseKind::Move, target, buttons_, shift, client);
    return;
  }

  // MouseKind::Up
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
  RouteMouse(MouseKind::Up, target, button, shift, client);
  if (!last || !hadPress) return;
  if (secondPress_) {
    secondPress_ = false;
    lastClickValid_ = false;
    return;
  }
  // A click needs the release over the control that took the press.
  if (ControlAt(client) != pressedOn || target != pressedOn) {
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
    Click.Raise();
  }
}

bool Form::FireAccessKey(char32_t ch) {
  ch = FoldAccessKey(ch);
  if (ch == 0 || ch == gdi::kReplacement) return false;
  const auto holds = [ch](std::string_view keys) {
    for (std::size_t i = 0; i < keys.size();) {
      if (gdi::NextCodePoint(keys, i) == ch) return true;
    }
    return false;
  };
  for (const auto& control : controls_) {
    if (!control->Visible() || !control->Enabled()) continue;
    if (!holds(control->AccessKeyChars())) continue;
    if (control->CanTakeFocus()) SetFocusTo(control.get());
    control->HandleAccessKey(static_cast<std::int16_t>(ch));
    return true;
  }
  return false;
}

void Form::DeliverKey(bool down, std::int16_t key, std::int16_t shift) {
  // An access key's character is swallowed until its release or the next key.
  if (down) swallowKey_ = 0;
  if (menu_) {
    MenuKey(down, key);
    return;
  }
  if (down && key == kKeyReturn && (shift & (kCtrlMask | kAltMask)) == 0) {
    // Return clicks the Return button; its release is not input.
    Control* button = ReturnButton();
    if (button != nullptr && button->Enabled() && button->Visible()) {
      swallowKey_ = kKeyReturn;
      button->HandleAccessKey(kKeyReturn);
      return;
    }
  }
  if (key == kKeyTab && (shift & (kCtrlMask | kAltMask)) == 0) {
    if (down) TabNext((shift & kShiftMask) != 0);
    return;
  }
  if (down && (shift & kAltMask) != 0 &&
      ((key >= kKeyA && key <= kKeyZ) || (key >= kKey0 && key <= kKey9))) {
    if (FireAccessKey(static_cast<char32_t>(key))) {
      swallowKey_ = key;
      return;
    }
  }
  if (!down && swallowKey_ != 0 && key == swallowKey_) {
    swallowKey_ = 0;
    return;
  }
  Control* target = focus_;
  if (target == nullptr) return;
  if (!down) {
    target->HandleKeyUp(key, shift);
    return;
  }
  target->HandleKeyDown(key, shift);
  // Keys that are characters without typed text.
  if ((key == kKeyBack || key == kKeyReturn || key == kKeyEscape) && focus_ == target) {
    target->HandleKeyPress(key);
  }
}

void Form::DeliverText(std::string_view text) {
  if (swallowKey_ != 0 || menu_) return;  // the character of a key already handled
  Control* target = focus_;
  if (target != nullptr && target->TakesCharacters()) {
    target->HandleText(text);
    return;
  }
  // Character by character: an access key when one matches, else a key press.
  std::size_t i = 0;
  while (i < text.size()) {
    const char32_t cp = gdi::NextCodePoint(text, i);
    if (FireAccessKey(cp)) continue;
    if (focus_ != nullptr) focus_->HandleKeyPress(static_cast<std::int16_t>(cp & 0xFFFF));
  }
}

}  // namespace forms
