// The calculator on the headless screen (at a device scale), driven the way a person drives it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/form1.h"
#include "platform/display/headless/headless_display.h"
#include "platform/forms/input/keys.h"
#include "platform/forms/text_box/text_box.h"

namespace app_test {

class Calculator : public testing::Test {
 protected:
  explicit Calculator(int scale = 1) : screen_(gdi::SIZE{1024, 768}, scale) {}
  void SetUp() override {
    screen_.Attach();
    form_ = std::make_unique<app::Form1>();
    form_->Show();
    screen_.Process();
  }

  app::Form1& Form() { return *form_; }
  display::headless::HeadlessDisplay& Screen() { return screen_; }

  // The centre of a control in screen pixels.
  gdi::POINT CentreOf(std::string_view name) {
    const gdi::RECT r = form_->Get<forms::Control>(name).PixelRect();
    return ScreenPoint({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }
  gdi::POINT ScreenPoint(gdi::POINT client) {
    const gdi::POINT origin = form_->ScreenPosition();
    return {origin.x + client.x, origin.y + client.y};
  }
  void MoveTo(gdi::POINT screen) {
    screen_.MoveMouse(screen.x, screen.y);
    screen_.Process();
  }
  void Press(std::int16_t button = forms::kLeftButton) {
    screen_.PressButton(button);
    screen_.Process();
  }
  void Release(std::int16_t button = forms::kLeftButton) {
    screen_.ReleaseButton(button);
    screen_.Process();
  }
  void Click(std::string_view name) {
    MoveTo(CentreOf(name));
    Press();
    Release();
  }
  // Clicks into the box, goes to the end of its text and types.
  void Type(std::string_view name, std::string_view text) {
    Click(name);
    screen_.TapKey(forms::kKeyEnd);
    screen_.TypeText(text);
    screen_.Process();
  }
  // Clicks into the box, selects everything and deletes it.
  void Clear(std::string_view name) {
    Click(name);
    screen_.TapKey(forms::kKeyA, forms::kCtrlMask);
    screen_.TapKey(forms::kKeyDelete);
    screen_.Process();
  }
  // A, B and C as a person types them, box by box.
  void TypeCoefficients(std::string_view a, std::string_view b, std::string_view c) {
    Type("Text2", a);
    Type("Text1", b);
    Type("Text3", c);
  }
  void Retype(std::string_view name, std::string_view text) {
    Clear(name);
    Type(name, text);
  }
  void Key(std::int16_t key, std::int16_t shift = 0) {
    screen_.TapKey(key, shift);
    screen_.Process();
  }

  std::string Text(std::string_view name) { return form_->Get<forms::TextBox>(name).Text(); }
  std::string Focus() {
    const forms::Control* focus = form_->ActiveControl();
    return focus != nullptr ? focus->Name() : "";
  }
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& m : screen_.Messages()) texts.push_back(m.text);
    return texts;
  }

 private:
  // Destroyed after the form.
  display::headless::HeadlessDisplay screen_;
  std::unique_ptr<app::Form1> form_;
};

}  // namespace app_test
