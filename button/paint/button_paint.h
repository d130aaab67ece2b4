// What one paint of the control needs, built once by DrawButton and read by every painter, the
// caption and the picture: the control's state (read only), the palette in effect, the caption's
// layout, the branch. A part drawn another way is drawn from a changed copy of the value, never by
// changing the control and changing it back.
#pragma once

#include "button/button_state.h"
#include "button/codes.h"

namespace vemo {

// Which of its three looks a paint draws: up (normal or hovered), pressed, or disabled.
enum class Branch { Up, Down, Disabled };

struct ButtonPaint {
  // The value as the state holds it: its palette and layout, the up look.
  explicit ButtonPaint(const ButtonState& control)
      : s(control), colors(control), caption(control) {}

  const ButtonState& s;
  ButtonPalette colors;
  CaptionLayout caption;
  PaintState state = PaintState::Up;
  Branch branch = Branch::Up;
  // The container shows the control as its default button; asked only for the looks that show it.
  bool asDefault = false;
};

}  // namespace vemo
