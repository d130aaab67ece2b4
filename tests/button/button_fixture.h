// One VemoXPButton on a headless form, with the events it raises recorded as a host sees them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "button/vemo_xp_button.h"
#include "platform/display/headless/host.h"
#include "platform/forms/error.h"
#include "platform/forms/input/keys.h"
#include "platform/forms/text_box/text_box.h"

namespace vemo::test {

class ButtonFixture : public ::testing::Test {
 protected:
  static constexpr int kLeft = 10, kTop = 10;

  void TearDown() override { gdi::ResetSysColors(); }

  // Hosts the button (new instance, W x H pixels at (kLeft, kTop)) and shows the form.
  VemoXPButton& Host(int width = 97, int height = 25, bool show = true) {
    site_ = &session_.Host("VemoXPButton1", std::make_unique<VemoXPButton>(),
                           {kLeft, kTop, kLeft + width, kTop + height});
    button_ = &static_cast<VemoXPButton&>(site_->Object());
    Record();
    if (show) session_.Show();
    return *button_;
  }

  // The button plus a text box that holds the focus, so that the button shows unfocused until a
  // test gives it the focus.
  VemoXPButton& HostWithOther(int width = 97, int height = 25) {
    VemoXPButton& b = Host(width, height, false);
    other_ = &session_.Form().AddTextBox("Text1");
    other_->Move(0, 1500, 1500, 300);
    session_.Show();
    other_->SetFocus();
    return b;
  }

  void Record() {
    VemoXPButton& b = *button_;
    const auto mouse = [this](const char* name) {
      return [this, name](std::int16_t& button, std::int16_t&, float& x, float& y) {
        log_.push_back(std::string(name) + " " + std::to_string(button) + " " +
                       std::to_string(static_cast<int>(x)) + "," +
                       std::to_string(static_cast<int>(y)));
      };
    };
    const auto key = [this](const char* name) {
      return [this, name](std::int16_t& code, std::int16_t&) {
        log_.push_back(std::string(name) + " " + std::to_string(code));
      };
    };
    b.Click.Connect([this] { log_.push_back("Click"); });
    b.MouseDown.Connect(mouse("MouseDown"));
    b.MouseUp.Connect(mouse("MouseUp"));
    b.KeyDown.Connect(key("KeyDown"));
    b.KeyUp.Connect(key("KeyUp"));
    b.KeyPress.Connect(
        [this](std::int16_t& c) { log_.push_back("KeyPress " + std::to_string(c)); });
    b.MouseOver.Connect([this] { log_.push_back("MouseOver"); });
    b.MOUSEOUT.Connect([this] { log_.push_back("MOUSEOUT"); });
  }

  // Input in the button's own pixels.
  void MoveTo(int x, int y) { session_.Person().MoveTo(kLeft + x, kTop + y); }
  void Press(std::int16_t button = 1) { session_.Person().Press(button); }
  void Release(std::int16_t button = 1) { session_.Person().Release(button); }
  void KeyDown(std::int16_t key) { session_.Person().KeyDown(key); }
  void KeyUp(std::int16_t key) { session_.Person().KeyUp(key); }
  void Wait(std::uint32_t ms) { session_.Screen().Advance(ms); }

  // Puts a marker pixel on the surface: a paint covers it, a turned-away request leaves it.
  static constexpr gdi::COLORREF kMarker = 0x00FF00FF;
  void Mark() { gdi::SetPixelV(button_->hDC(), 5, 5, kMarker); }
  bool Painted() const { return Pixel(5, 5) != kMarker; }

  gdi::COLORREF Pixel(int x, int y) const {
    const gdi::PixelSurface img = button_->SurfaceImage();
    return img.pixels[y * img.stride + x] & 0x00FFFFFF;
  }

  std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }
  // The keys the control has told the host of since the last call.
  std::vector<std::string> TakeChanges() {
    std::vector<std::string> names = site_->ChangedProperties();
    site_->ClearChangedProperties();
    return names;
  }

  // The runtime error number `action` fails with, or 0 when it goes through.
  static int ErrorNumberOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const forms::RuntimeError& e) {
      return e.Number();
    }
    return 0;
  }

  display::headless::Session session_;
  forms::UserControlSite* site_ = nullptr;
  VemoXPButton* button_ = nullptr;
  forms::TextBox* other_ = nullptr;
  std::vector<std::string> log_;
};

}  // namespace vemo::test
