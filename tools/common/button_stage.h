// One VemoXPButton alone on a headless form at a device scale, brought to life as in a program
// (hosted new or from stored properties, the form shown) and then to a state through real input
// as a person would: vemo-render and the gallery's looks both stage their button here.
#pragma once

#include <memory>

#include "button/vemo_xp_button.h"
#include "platform/display/headless/host.h"

namespace tools {

// The states input reaches: a button-less move onto the button, then the left button down;
// disabled is its Enabled property written False.
enum class ButtonInput { Normal, Hover, Pressed, Disabled };

class ButtonStage {
 public:
  // A form of the button's size and `margin` pixels around it.
  ButtonStage(gdi::SIZE button, int margin, int scale)
      : session_(gdi::SIZE{button.cx + 2 * margin, button.cy + 2 * margin}, scale),
        place_{margin, margin, margin + button.cx, margin + button.cy} {}

  // The form, to be set up before Show.
  forms::Form& Form() { return session_.Form(); }

  // Hosts the button (new, or reading `stored`), marks it the form's default when asked and
  // shows the form with the focus on the button or on nothing.
  vemo::VemoXPButton& Show(const forms::PropertyBag* stored, bool focus, bool isDefault) {
    site_ = &session_.Host("VemoXPButton1", std::make_unique<vemo::VemoXPButton>(), place_, stored);
    if (isDefault) Form().SetDefaultControl(site_);
    session_.Show();
    if (focus) {
      site_->SetFocus();
    } else {
      Form().SetFocusTo(nullptr);
    }
    session_.Screen().Process();
    return Button();
  }

  // Reaches `state` from the shown button's normal look.
  void Reach(ButtonInput state) {
    display::headless::Person& person = session_.Person();
    if (state == ButtonInput::Hover || state == ButtonInput::Pressed) {
      person.MoveTo(display::headless::Person::CentreOf(*site_));
    }
    if (state == ButtonInput::Pressed) person.Press(forms::kLeftButton);
    if (state == ButtonInput::Disabled) Button().SetEnabled(false);
  }

  vemo::VemoXPButton& Button() const { return static_cast<vemo::VemoXPButton&>(site_->Object()); }
  const forms::UserControlSite& Site() const { return *site_; }

 private:
  display::headless::Session session_;
  gdi::RECT place_;
  forms::UserControlSite* site_ = nullptr;
};

}  // namespace tools
