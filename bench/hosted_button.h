// One VemoXPButton hosted on a headless form, 97 x 25 pixels like the calculator's solve button.
#pragma once

#include <cstdint>
#include <memory>

#include "button/vemo_xp_button.h"
#include "platform/display/headless/host.h"

namespace bench {

struct HostedButton {
  static constexpr int kLeft = 10, kTop = 10;

  explicit HostedButton(std::int32_t type, int scale = 1) : session(4800, 3600, scale) {
    forms::UserControlSite& site =
        session.Host("VemoXPButton1", std::make_unique<vemo::VemoXPButton>(),
                     {kLeft, kTop, kLeft + 97, kTop + 25});
    button = &static_cast<vemo::VemoXPButton&>(site.Object());
    session.Show();
    button->SetButtonType(type);
  }
  // The calculator's solve button: its font and caption.
  void MakeSolveButton() {
    button->SetFontName("Tahoma");
    button->SetCaption("حل معادله");
  }
  void Hover() { session.Person().MoveTo(kLeft + 20, kTop + 10); }
  display::headless::Session session;
  vemo::VemoXPButton* button = nullptr;
};

}  // namespace bench
