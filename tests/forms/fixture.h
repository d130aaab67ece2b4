// A small test form: a user control that logs what the host delivers, on a headless screen.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/headless/host.h"
#include "platform/forms/application/application.h"
#include "platform/forms/error.h"
#include "platform/forms/form.h"
#include "platform/forms/hosting/user_control.h"

namespace formstest {

// Records every host event as one short line ("MouseDown 1 0 5 5", "Click", ...).
class LoggingControl : public forms::UserControl {
 public:
  explicit LoggingControl(std::vector<std::string>* log) : log_(log) {}

  void OnInitialize() override { Note("Initialize"); }
  void OnInitProperties() override { Note("InitProperties"); }
  void OnReadProperties(const forms::PropertyBag& bag) override {
    Note("ReadProperties");
    caption = bag.ReadString("TX", "");
  }
  void OnWriteProperties(forms::PropertyBag& bag) override {
    Note("WriteProperties");
    bag.WriteString("TX", caption);
  }
  void OnResize() override { Note(fmt::format("Resize {}x{}", ScaleWidth(), ScaleHeight())); }
  void OnShow() override { Note("Show"); }
  void OnHide() override { Note("Hide"); }
  void OnTerminate() override { Note("Terminate"); }
  void OnAmbientChanged(const std::string& name) override { Note("AmbientChanged " + name); }
  void OnMouseDown(std::int16_t b, std::int16_t s, float x, float y) override {
    Note(fmt::format("MouseDown {} {} {} {}", b, s, x, y));
  }
  void OnMouseMove(std::int16_t b, std::int16_t s, float x, float y) override {
    if (logMoves) Note(fmt::format("MouseMove {} {} {} {}", b, s, x, y));
  }
  void OnMouseUp(std::int16_t b, std::int16_t s, float x, float y) override {
    Note(fmt::format("MouseUp {} {} {} {}", b, s, x, y));
  }
  void OnClick() override { Note("Click"); }
  void OnDblClick() override { Note("DblClick"); }
  void OnKeyDown(std::int16_t k, std::int16_t s) override {
    Note(fmt::format("KeyDown {} {}", k, s));
  }
  void OnKeyUp(std::int16_t k, std::int16_t s) override { Note(fmt::format("KeyUp {} {}", k, s)); }
  void OnKeyPress(std::int16_t k) override { Note(fmt::format("KeyPress {}", k)); }
  void OnGotFocus() override { Note("GotFocus"); }
  void OnLostFocus() override { Note("LostFocus"); }
  void OnAccessKeyPress(std::int16_t k) override { Note(fmt::format("AccessKeyPress {}", k)); }
  std::string ScriptText() const override { return caption; }

  std::string caption;
  bool logMoves = false;

 private:
  void Note(std::string line) {
    if (log_ != nullptr) log_->push_back(Hosted() ? Extender().Name() + " " + line : line);
  }
  std::vector<std::string>* log_;
};

// A headless session with the log of its controls.
class FormTest : public ::testing::Test {
 protected:
  FormTest() : session(4665, 2925) {}

  LoggingControl& AddLogging(const std::string& name, float left, float top, float width,
                             float height, const forms::PropertyBag* stored = nullptr) {
    auto control = std::make_unique<LoggingControl>(&log);
    LoggingControl& ref = *control;
    session.Host(name, std::move(control), left, top, width, height, stored);
    return ref;
  }
  forms::Form& form() { return session.Form(); }
  display::headless::HeadlessDisplay& screen() { return session.Screen(); }
  // The log since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }

  std::vector<std::string> log;
  display::headless::Session session;
};

}  // namespace formstest
