// The calculator on the headless screen (at a device scale), driven the way a person drives it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/form1.h"
#include "platform/display/headless/headless_display.h"
#include "platform/display/headless/person.h"
#include "platform/forms/input/keys.h"
#include "platform/forms/text_box/text_box.h"

namespace app_test {

class Calculator : public testing::Test {
 protected:
  explicit Calculator(int scale = 1) : screen_(gdi::SIZE{1024, 768}, scale) {}
  void SetUp() override {
    screen_.Attach();
    form_ = std::make_unique<app::Form1>();
    person_ = std::make_unique<display::headless::Person>(*form_, screen_);
    form_->Show();
    screen_.Process();
  }

  app::Form1& Form() { return *form_; }
  display::headless::HeadlessDisplay& Screen() { return screen_; }

  // The centre of a control in screen pixels.
  gdi::POINT CentreOf(std::string_view name) {
    return ScreenPoint(display::headless::Person::CentreOf(form_->Get<forms::Control>(name)));
  }
  gdi::POINT ScreenPoint(gdi::POINT client) {
    const gdi::POINT origin = form_->ScreenPosition();
    return {origin.x + client.x, origin.y + client.y};
  }
  // At a point of the screen: a drag moves the window under the pointer.
  void MoveTo(gdi::POINT screen) { person_->MoveOnScreen(screen); }
  void Press(std::int16_t button = forms::kLeftButton) { person_->Press(button); }
  void Release(std::int16_t button = forms::kLeftButton) { person_->Release(button); }
  void Click(std::string_view name) { person_->Click(form_->Get<forms::Control>(name)); }
  // Clicks into the box, goes to the end of its text and types.
  void Type(std::string_view name, std::string_view text) {
    person_->Type(form_->Get<forms::Control>(name), text);
  }
  // Clicks into the box, selects everything and deletes it.
  void Clear(std::string_view name) { person_->Clear(form_->Get<forms::Control>(name)); }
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
  void Key(std::int16_t key, std::int16_t shift = 0) { person_->Key(key, shift); }
  // Typed where the focus is.
  void TypeText(std::string_view text) { person_->TypeText(text); }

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
  std::unique_ptr<display::headless::Person> person_;
};

}  // namespace app_test
