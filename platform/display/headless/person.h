// A person at the headless screen: the pointer moved, buttons pressed and released, keys tapped
// and text typed on one shown form, as the runtime receives them from a real person. Every call
// delivers what it queued before it returns. The script runner, quadcalc --solve, the tools, the
// benchmarks and the tests all drive forms through it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/display/headless/headless_display.h"
#include "platform/forms/form.h"
#include "platform/forms/input/keys.h"

namespace display::headless {

class Person {
 public:
  Person(forms::Form& form, HeadlessDisplay& screen) : form_(form), screen_(screen) {}

  // ----- the pointer, in the form's client pixels -----
  void MoveTo(std::int32_t x, std::int32_t y);
  void MoveTo(gdi::POINT client) { MoveTo(client.x, client.y); }
  // To a point of the screen, for drags that move the window under the pointer.
  void MoveOnScreen(gdi::POINT screen);
  // Press and release at the pointer.
  void Press(std::int16_t button = forms::kLeftButton);
  void Release(std::int16_t button = forms::kLeftButton);
  void ClickAt(std::int32_t x, std::int32_t y, std::int16_t button = forms::kLeftButton);
  // At the centre of the control.
  void Click(const forms::Control& control, std::int16_t button = forms::kLeftButton);
  void DoubleClick(const forms::Control& control);
  // The centre of a control in client pixels (in 64-bit sums: a control may lie far off).
  static gdi::POINT CentreOf(const forms::Control& control);

  // ----- the keyboard, at the focus -----
  // A key pressed and released (with its character typed, as TapKey).
  void Key(std::int16_t key, std::int16_t shift = 0);
  // A key pressed, or released, alone.
  void KeyDown(std::int16_t key, std::int16_t shift = 0);
  void KeyUp(std::int16_t key, std::int16_t shift = 0);
  // Text typed at the focus, a key a character.
  void TypeText(std::string_view text);

  // ----- a box -----
  // Clicks into the control and, when that gave it the focus, goes to the end of its text and
  // types; false (nothing typed) when the focus went elsewhere.
  bool Type(const forms::Control& box, std::string_view text);
  // Clicks into the control and, when it took the focus, selects everything and deletes it.
  bool Clear(const forms::Control& box);

 private:
  void PushKey(forms::InputEvent::Type type, std::int16_t key, std::int16_t shift);
  // Moves the pointer without delivering the move yet.
  void QueueMove(std::int32_t x, std::int32_t y);

  forms::Form& form_;
  HeadlessDisplay& screen_;
};

}  // namespace display::headless
