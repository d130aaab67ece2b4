// One look of the gallery sheet: a button of one type and colour scheme, staged alone on a
// headless form at a device scale and brought to the look through real input.
#pragma once

#include <fmt/format.h>

#include <array>
#include <memory>
#include <string>

#include "button/button_type.h"
#include "button/props/property_table.h"
#include "button/vemo_xp_button.h"
#include "platform/forms/controls/font.h"
#include "tools/common/button_stage.h"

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
      : stage_({kCellW, kCellH}, kMargin, scale) {
    stage_.Form().SetBackColor(setting.parentColor);
    if (setting.parentPicture) stage_.Form().SetPicture(setting.parentPicture);
    const Properties properties{type, scheme, gdi::RGB(200, 220, 255), gdi::RGB(255, 230, 200),
                                fmt::format("Type {}", type)};
    forms::PropertyBag stored;
    if (setting.loaded) properties.Store(stored);
    vemo::VemoXPButton& button =
        stage_.Show(setting.loaded ? &stored : nullptr, look == 3, /*isDefault=*/false);
    if (!setting.loaded) {
      properties.Write(button);
      button.Refresh();
    }
    stage_.Reach(kInputs[look]);
  }

  vemo::VemoXPButton& Button() const { return stage_.Button(); }
  // The button's window shape (null: its whole rectangle).
  gdi::HRGN Shape() const { return stage_.Site().Region(); }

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

  // What input each look takes: the focused look is the normal one with the focus.
  static constexpr std::array<ButtonInput, kLooks.size()> kInputs = {
      ButtonInput::Normal, ButtonInput::Hover, ButtonInput::Pressed, ButtonInput::Normal,
      ButtonInput::Disabled};

  ButtonStage stage_;
};

}  // namespace tools::gallery
