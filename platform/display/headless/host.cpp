#include "platform/display/headless/host.h"

namespace display::headless {

Session::Session(float clientWidthTwips, float clientHeightTwips, int scale)
    : screen_(gdi::SIZE{1024, 768}, scale) {
  screen_.Attach();
  form_ = std::make_unique<forms::Form>("Form1");
  form_->SetClientSize(clientWidthTwips, clientHeightTwips);
}

Session::~Session() {
  form_.reset();
}

forms::UserControlSite& Session::Host(std::string name, std::unique_ptr<forms::UserControl> control,
                                      float left, float top, float width, float height,
                                      const forms::PropertyBag* stored) {
  forms::UserControlSite& site =
      form_->AddUserControl(std::move(name), "UserControl", std::move(control), stored);
  site.Move(left, top, width, height);
  return site;
}

void Session::MoveTo(int x, int y) {
  const gdi::POINT o = form_->ScreenPosition();
  screen_.MoveMouse(o.x + x, o.y + y);
  screen_.Process();
}

void Session::Press(std::int16_t button) {
  screen_.PressButton(button);
  screen_.Process();
}

void Session::Release(std::int16_t button) {
  screen_.ReleaseButton(button);
  screen_.Process();
}

void Session::ClickAt(int x, int y, std::int16_t button) {
  MoveTo(x, y);
  Press(button);
  Release(button);
}

gdi::POINT Session::CentreOf(const forms::Control& control) const {
  const gdi::RECT r = control.PixelRect();
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace display::headless
