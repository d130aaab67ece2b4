#include "platform/display/headless/person.h"

#include "platform/gdi/coords.h"

namespace display::headless {

void Person::QueueMove(std::int32_t x, std::int32_t y) {
  const gdi::POINT o = form_.ScreenPosition();
  screen_.MoveMouse(gdi::AddSaturated(o.x, x), gdi::AddSaturated(o.y, y));
}

void Person::MoveTo(std::int32_t x, std::int32_t y) {
  QueueMove(x, y);
  screen_.Process();
}

void Person::MoveOnScreen(gdi::POINT screen) {
  screen_.MoveMouse(screen.x, screen.y);
  screen_.Process();
}

void Person::Press(std::int16_t button) {
  screen_.PressButton(button);
  screen_.Process();
}

void Person::Release(std::int16_t button) {
  screen_.ReleaseButton(button);
  screen_.Process();
}

void Person::ClickAt(std::int32_t x, std::int32_t y, std::int16_t button) {
  QueueMove(x, y);
  screen_.PressButton(button);
  screen_.ReleaseButton(button);
  screen_.Process();
}

gdi::POINT Person::CentreOf(const forms::Control& control) {
  const gdi::RECT r = control.PixelRect();
  return {static_cast<std::int32_t>((std::int64_t{r.left} + r.right) / 2),
          static_cast<std::int32_t>((std::int64_t{r.top} + r.bottom) / 2)};
}

void Person::Click(const forms::Control& control, std::int16_t button) {
  const gdi::POINT centre = CentreOf(control);
  ClickAt(centre.x, centre.y, button);
}

void Person::DoubleClick(const forms::Control& control) {
  Click(control);
  Click(control);
}

void Person::Key(std::int16_t key, std::int16_t shift) {
  screen_.TapKey(key, shift);
  screen_.Process();
}

void Person::PushKey(forms::InputEvent::Type type, std::int16_t key, std::int16_t shift) {
  forms::InputEvent e;
  e.type = type;
  e.key = key;
  e.shift = shift;
  screen_.PushEvent(e);
  screen_.Process();
}

void Person::KeyDown(std::int16_t key, std::int16_t shift) {
  PushKey(forms::InputEvent::Type::KeyDown, key, shift);
}

void Person::KeyUp(std::int16_t key, std::int16_t shift) {
  PushKey(forms::InputEvent::Type::KeyUp, key, shift);
}

void Person::TypeText(std::string_view text) {
  screen_.TypeText(text);
  screen_.Process();
}

bool Person::Type(const forms::Control& box, std::string_view text) {
  Click(box);
  if (form_.ActiveControl() != &box) return false;
  screen_.TapKey(forms::kKeyEnd);
  TypeText(text);
  return true;
}

bool Person::Clear(const forms::Control& box) {
  Click(box);
  if (form_.ActiveControl() != &box) return false;
  screen_.TapKey(forms::kKeyA, forms::kCtrlMask);
  Key(forms::kKeyDelete);
  return true;
}

}  // namespace display::headless
