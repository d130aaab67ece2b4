#include "platform/display/headless/host.h"

#include "platform/forms/units/units.h"

namespace display::headless {

namespace {

float Twips(std::int32_t pixels) {
  return static_cast<float>(forms::PixelsToTwips(pixels));
}

// The form is made with the screen already the runtime's display.
std::unique_ptr<forms::Form> FormOn(HeadlessDisplay& screen) {
  screen.Attach();
  return std::make_unique<forms::Form>("Form1");
}

}  // namespace

Session::Session(float clientWidthTwips, float clientHeightTwips, int scale)
    : screen_(gdi::SIZE{1024, 768}, scale), form_(FormOn(screen_)), person_(*form_, screen_) {
  form_->SetClientSize(clientWidthTwips, clientHeightTwips);
}

Session::Session(gdi::SIZE clientPixels, int scale)
    : Session(Twips(clientPixels.cx), Twips(clientPixels.cy), scale) {}

forms::UserControlSite& Session::Host(std::string name, std::unique_ptr<forms::UserControl> control,
                                      float left, float top, float width, float height,
                                      const forms::PropertyBag* stored) {
  forms::UserControlSite& site =
      form_->AddUserControl(std::move(name), "UserControl", std::move(control), stored);
  site.Move(left, top, width, height);
  return site;
}

forms::UserControlSite& Session::Host(std::string name, std::unique_ptr<forms::UserControl> control,
                                      gdi::RECT pixels, const forms::PropertyBag* stored) {
  return Host(std::move(name), std::move(control), Twips(pixels.left), Twips(pixels.top),
              Twips(pixels.right - pixels.left), Twips(pixels.bottom - pixels.top), stored);
}

}  // namespace display::headless
