// A form's input: hit tests, the mouse handed to its router, keys and text to the focus, access
// keys.
#include "platform/forms/application/application.h"
#include "platform/forms/form.h"
#include "platform/forms/input/keys.h"
#include "platform/gdi/utf8.h"

namespace forms {

Control* Form::WindowedChildAt(gdi::POINT client) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    const Control* c = it->get();
    if (!c->Windowed() || !c->Visible()) continue;
    const gdi::POINT p = c->FromClient(client);
    if (c->HitTest(p.x, p.y)) return it->get();
  }
  return nullptr;
}

Control* Form::ControlAt(gdi::POINT client) const {
  if (Control* windowed = WindowedChildAt(client)) return windowed;
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    const Control* c = it->get();
    if (c->Windowed() || !c->Visible()) continue;
    const gdi::POINT p = c->FromClient(client);
    if (c->HitTest(p.x, p.y)) return it->get();
  }
  return nullptr;
}

void Form::DeliverMouse(MouseKind kind, std::int16_t button, std::int16_t shift,
                        gdi::POINT client) {
  if (menu_) {
    MenuMouse(kind, button, client);
    return;
  }
  mouse_.Deliver(kind, button, shift, client, Application::Get().Now());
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
