// Input to looks and events. Every handler raises its event first; the host's handler may
// change the arguments, and what it leaves is what the control acts on.
//
// The rules, frame by frame (each row is a case in tests/button/interaction_test.cpp):
//
//   from     input                 condition             does                               to
//   -------  --------------------  --------------------  ---------------------------------  -------
//   normal   move, no button       over the control      timer on; isOver; paint up         hover
//                                                        (forced); MouseOver
//   hover    move, no button       over the control      nothing                            hover
//   hover    timer tick            cursor not over us    timer off; isOver off; paint up    normal
//                                  (or a window covers)  (forced); MOUSEOUT
//   any      down, left or middle                        MouseDown; paint pressed           pressed
//   any      down, right                                 MouseDown; no paint                same
//   pressed  move, left button     over the control      MouseMove; paint pressed with the  pressed
//                                                        hover flag on, then flag off
//   pressed  move, left or none    outside (capture)     MouseMove; paint up                up
//   pressed  up, left or middle                          MouseUp; paint up                  up
//   up       host click            last button was left  toggle; paint up (forced); show;   up
//                                                        Click
//   any      double click          last button was left  MouseDown(1, 0, 0, 0); pressed;    pressed
//                                                        capture the mouse
//   any      access key                                  as a left click                    up
//   any      key down Space                              KeyDown; paint pressed             pressed
//   any      key down arrow                              KeyDown; Shift+Tab (left, up) or   same
//                                                        Tab (right, down) to the host
//   pressed  key up Space          last key down Space   KeyUp; toggle; paint up; show;     up
//                                                        Click
//   any      focus gained or lost                        flag; repaint lastState (forced)   same
//
// The hover timer is started only by a button-less move and stopped only by its own tick.
#include "button/vemo_xp_button.h"
#include "platform/forms/application/application.h"
#include "platform/forms/controls/window.h"
#include "platform/forms/input/keys.h"

namespace vemo {

namespace {

// The 8-bit fields take what the host left; a value that does not fit stands for no button or
// key at all rather than for whatever its low byte happens to be.
std::uint8_t ToByte(std::int16_t value) {
  return value >= 0 && value <= 255 ? static_cast<std::uint8_t>(value) : 0;
}

}  // namespace

bool VemoXPButton::IsMouseOver() const {
  gdi::POINT cursor;
  if (!forms::GetCursorPos(&cursor)) return false;
  const forms::HWND own = hWnd();
  return own && forms::WindowFromPoint(cursor) == own;
}

void VemoXPButton::OnMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
  MouseDown.Raise(button, shift, x, y);
  s_.lastButton = ToByte(button);
  // The right button gives no pressed look.
  if (button != forms::kRightButton) DrawButton(PaintState::Pressed, RepaintPolicy::IfChanged);
}

void VemoXPButton::OnMouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
  MouseMove.Raise(button, shift, x, y);
  if (button >= 2) return;  // only no button or the left button alone go on
  if (!IsMouseOver()) {
    DrawButton(PaintState::Up, RepaintPolicy::IfChanged);
    return;
  }
  if (button == 0 && !s_.isOver) {
    overTimer_.SetEnabled(true);
    s_.isOver = true;
    DrawButton(PaintState::Up, RepaintPolicy::Force);
    MouseOver.Raise();
    return;
  }
  if (button == forms::kLeftButton) {
    // Pressed look while dragging inside; the hover look is off once the button comes up.
    s_.isOver = true;
    DrawButton(PaintState::Pressed, RepaintPolicy::IfChanged);
    s_.isOver = false;
  }
}

void VemoXPButton::OnMouseUp(std::int16_t button, std::int16_t shift, float x, float y) {
  MouseUp.Raise(button, shift, x, y);
  if (button != forms::kRightButton) DrawButton(PaintState::Up, RepaintPolicy::IfChanged);
}

void VemoXPButton::OnClick() {
  if (s_.lastButton != forms::kLeftButton) return;  // right and middle clicks raise nothing
  if (!s_.enabled) return;
  if (s_.checkBoxBehaviour) s_.value = !s_.value;
  DrawButton(PaintState::Up, RepaintPolicy::Force);
  RefreshNow();
  Click.Raise();
}

void VemoXPButton::OnDblClick() {
  if (s_.lastButton != forms::kLeftButton) return;
  VemoXPButton::OnMouseDown(forms::kLeftButton, 0, 0.0f, 0.0f);
  // The release of the second click must reach us even outside the control.
  forms::SetCapture(hWnd());
}

void VemoXPButton::OnAccessKeyPress(std::int16_t keyAscii) {
  (void)keyAscii;
  s_.lastButton = forms::kLeftButton;
  VemoXPButton::OnClick();
}

void VemoXPButton::OnGotFocus() {
  s_.hasFocus = true;
  DrawButton(LastState(), RepaintPolicy::Force);
}

void VemoXPButton::OnLostFocus() {
  s_.hasFocus = false;
  DrawButton(LastState(), RepaintPolicy::Force);
}

void VemoXPButton::OnKeyDown(std::int16_t keyCode, std::int16_t shift) {
  KeyDown.Raise(keyCode, shift);
  s_.lastKey = ToByte(keyCode);
  switch (keyCode) {
    case forms::kKeySpace:
      DrawButton(PaintState::Pressed, RepaintPolicy::IfChanged);
      break;
    case forms::kKeyLeft:
    case forms::kKeyUp:
      forms::SendKeys("+{Tab}");
      break;
    case forms::kKeyRight:
    case forms::kKeyDown:
      forms::SendKeys("{Tab}");
      break;
    default:
      break;
  }
}

void VemoXPButton::OnKeyPress(std::int16_t keyAscii) {
  KeyPress.Raise(keyAscii);
}

void VemoXPButton::OnKeyUp(std::int16_t keyCode, std::int16_t shift) {
  KeyUp.Raise(keyCode, shift);
  // The last key pressed on this control, not necessarily the one released, decides.
  if (s_.lastKey != forms::kKeySpace || keyCode != forms::kKeySpace) return;
  if (s_.checkBoxBehaviour) s_.value = !s_.value;
  DrawButton(PaintState::Up, RepaintPolicy::IfChanged);
  RefreshNow();
  Click.Raise();
}

void VemoXPButton::OnOverTimer() {
  if (IsMouseOver()) return;
  overTimer_.SetEnabled(false);
  s_.isOver = false;
  DrawButton(PaintState::Up, RepaintPolicy::Force);
  MOUSEOUT.Raise();
}

}  // namespace vemo
