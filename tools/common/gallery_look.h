// One look of the gallery sheet: a button of one type and colour scheme, alone on a headless
// form at a device scale, brought to the look through real input as a person would.
#pragma once

#include <fmt/format.h>

#include <array>
#include <memory>

#include "button/vemo_xp_button.h"
#include "platform/display/headless/host.h"

namespace tools::gallery {

constexpr int kCellW = 97, kCellH = 25;
constexpr int kTypes = 16, kSchemes = 4;  // ButtonType 0 to 15, ColorScheme 1 to 4
constexpr std::array<const char*, 5> kLooks = {"normal", "hover", "pressed", "focused", "disabled"};
constexpr gdi::COLORREF kParent = gdi::RGB(120, 160, 200);

class Look {
 public:
  Look(int type, int scheme, int look, int scale)
      : session_((kCellW + 2 * kMargin) * 15.0f, (kCellH + 2 * kMargin) * 15.0f, scale) {
    session_.Form().SetBackColor(kParent);
    site_ = &session_.Host("VemoXPButton1", std::make_unique<vemo::VemoXPButton>(), kMargin * 15.0f,
                           kMargin * 15.0f, kCellW * 15.0f, kCellH * 15.0f);
    auto& button = Button();
    session_.Show();
    if (look == 3) {
      site_->SetFocus();
    } else {
      session_.Form().SetFocusTo(nullptr);
    }
    button.SetButtonType(type);
    button.SetColorScheme(scheme);
    button.SetBackColor(gdi::RGB(200, 220, 255));
    button.SetBackOver(gdi::RGB(255, 230, 200));
    button.SetCaption(fmt::format("Type {}", type));
    button.Refresh();
    const gdi::POINT centre = session_.CentreOf(*site_);
    if (look == 1 || look == 2) {
      session_.MoveTo(centre.x, centre.y);
      session_.Screen().Process();
    }
    if (look == 2) {
      session_.Press(1);
      session_.Screen().Process();
    }
    if (look == 4) button.SetEnabled(false);
  }

  vemo::VemoXPButton& Button() const { return static_cast<vemo::VemoXPButton&>(site_->Object()); }
  // The button's window shape (null: its whole rectangle).
  gdi::HRGN Shape() const { return site_->Region(); }

 private:
  static constexpr int kMargin = 4;
  display::headless::Session session_;
  forms::UserControlSite* site_ = nullptr;
};

}  // namespace tools::gallery
