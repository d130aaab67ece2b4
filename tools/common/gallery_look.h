// One look of the gallery sheet: a button of one type and colour scheme, alone on a headless
// form at a device scale, brought to the look through real input as a person would.
#pragma once

#include <fmt/format.h>

#include <array>
#include <memory>
#include <string>

#include "button/button_type.h"
#include "button/props/property_table.h"
#include "button/vemo_xp_button.h"
#include "platform/display/headless/host.h"
#include "platform/forms/controls/font.h"

namespace tools::gallery {

constexpr int kCellW = 97, kCellH = 25;
// Every ButtonType with a row, and the first without one; ColorScheme 1 to 4.
constexpr int kTypes = vemo::kLookCount + 1, kSchemes = 4;
constexpr std::array<const char*, 5> kLooks = {"normal", "hover", "pressed", "focused", "disabled"};
constexpr gdi::COLORREF kParent = gdi::RGB(120, 160, 200);

// What lies behind the button on its form, and how the button comes to life there.
struct Setting {
  gdi::COLORREF parentColor = kParent;
  forms::PicturePtr parentPicture;  // over the colour; null for none
  // The properties read as stored with a form, before the button is first shown (as the
  // transparent look needs, to capture its parent), rather than written once it is shown.
  bool loaded = false;
};

class Look {
 public:
  Look(int type, int scheme, int look, int scale, const Setting& setting = {})
      : session_((kCellW + 2 * kMargin) * 15.0f, (kCellH + 2 * kMargin) * 15.0f, scale) {
    session_.Form().SetBackColor(setting.parentColor);
    if (setting.parentPicture) session_.Form().SetPicture(setting.parentPicture);
    const Properties properties{type, scheme, gdi::RGB(200, 220, 255), gdi::RGB(255, 230, 200),
                                fmt::format("Type {}", type)};
    forms::PropertyBag stored;
    if (setting.loaded) properties.Store(stored);
    site_ = &session_.Host("VemoXPButton1", std::make_unique<vemo::VemoXPButton>(), kMargin * 15.0f,
                           kMargin * 15.0f, kCellW * 15.0f, kCellH * 15.0f,
                           setting.loaded ? &stored : nullptr);
    auto& button = Button();
    session_.Show();
    if (look == 3) {
      site_->SetFocus();
    } else {
      session_.Form().SetFocusTo(nullptr);
    }
    if (!setting.loaded) {
      properties.Write(button);
      button.Refresh();
    }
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

  // The properties a cell sets, written through the property writes or stored as a form holds
  // them (with the font a new button starts with, so that loaded cells read like the others).
  struct Properties {
    std::int32_t type, scheme;
    gdi::COLORREF back, backOver;
    std::string caption;

    void Write(vemo::VemoXPButton& button) const {
      button.SetButtonType(type);
      button.SetColorScheme(scheme);
      button.SetBackColor(back);
      button.SetBackOver(backOver);
      button.SetCaption(caption);
    }
    void Store(forms::PropertyBag& bag) const {
      using vemo::Member;
      const auto store = [&bag](Member member, vemo::Value value) {
        vemo::StoreValue(bag, vemo::MemberOf(member), value);
      };
      store(Member::ButtonType, std::int64_t{type});
      store(Member::ColorScheme, std::int64_t{scheme});
      store(Member::BackColor, forms::Color{back});
      store(Member::BackOver, forms::Color{backOver});
      store(Member::Caption, caption);
      const forms::FontPtr font = forms::Font::Create();
      font->SetName(std::string(vemo::VemoXPButton::kStartFontName));
      store(Member::Font, font);
    }
  };

  display::headless::Session session_;
  forms::UserControlSite* site_ = nullptr;
};

}  // namespace tools::gallery
