// Hosting a form (or one user control) on the headless display, for tests and tools.
#pragma once

#include <memory>
#include <string>

#include "platform/display/headless/headless_display.h"
#include "platform/forms/form.h"

namespace display::headless {

// A headless screen at a device scale with one form on it. The form is shown by Show(); input
// goes through `screen`, in client pixels with the helpers below.
class Session {
 public:
  explicit Session(float clientWidthTwips = 4800, float clientHeightTwips = 3600, int scale = 1);
  ~Session();

  HeadlessDisplay& Screen() { return screen_; }
  forms::Form& Form() { return *form_; }
  void Show() {
    form_->Show();
    screen_.Process();
  }

  // Hosts one user control at (left, top, width, height) twips; new unless `stored` is given.
  forms::UserControlSite& Host(std::string name, std::unique_ptr<forms::UserControl> control,
                               float left, float top, float width, float height,
                               const forms::PropertyBag* stored = nullptr);

  // Input at client pixels of the form (queued and then delivered).
  void MoveTo(int x, int y);
  void Press(std::int16_t button = 1);
  void Release(std::int16_t button = 1);
  void ClickAt(int x, int y, std::int16_t button = 1);
  // The centre of a control in client pixels.
  gdi::POINT CentreOf(const forms::Control& control) const;

 private:
  HeadlessDisplay screen_;
  std::unique_ptr<forms::Form> form_;
};

}  // namespace display::headless
