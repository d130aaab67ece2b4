// Hosting a form (or one user control) on the headless display, for tests and tools.
#pragma once

#include <memory>
#include <string>

#include "platform/display/headless/headless_display.h"
#include "platform/display/headless/person.h"
#include "platform/forms/form.h"

namespace display::headless {

// A headless screen at a device scale with one form on it and a person to drive it. The form is
// shown by Show(). Sizes and places are in twips, as the runtime keeps them, or in pixels.
class Session {
 public:
  explicit Session(float clientWidthTwips = 4800, float clientHeightTwips = 3600, int scale = 1);
  explicit Session(gdi::SIZE clientPixels, int scale = 1);

  HeadlessDisplay& Screen() { return screen_; }
  forms::Form& Form() { return *form_; }
  headless::Person& Person() { return person_; }
  void Show() {
    form_->Show();
    screen_.Process();
  }

  // Hosts one user control at (left, top, width, height) twips; new unless `stored` is given.
  forms::UserControlSite& Host(std::string name, std::unique_ptr<forms::UserControl> control,
                               float left, float top, float width, float height,
                               const forms::PropertyBag* stored = nullptr);
  // The same at a rectangle of client pixels.
  forms::UserControlSite& Host(std::string name, std::unique_ptr<forms::UserControl> control,
                               gdi::RECT pixels, const forms::PropertyBag* stored = nullptr);

 private:
  HeadlessDisplay screen_;  // declared first: it outlives the form shown on it
  std::unique_ptr<forms::Form> form_;
  headless::Person person_;
};

}  // namespace display::headless
