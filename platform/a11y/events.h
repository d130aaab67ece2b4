// What the model tells, passed on to readers as ATK signals.
#pragma once

#include "platform/forms/accessibility/accessible.h"

namespace a11y {

class Events : public forms::AccessibilityObserver {
 public:
  void Changed(forms::Accessible& model) override;
  void TextInserted(forms::Accessible& model, std::size_t offset, std::string_view text) override;
  void TextDeleted(forms::Accessible& model, std::size_t offset, std::string_view text) override;
  void CaretMoved(forms::Accessible& model, std::size_t offset) override;
  void SelectionChanged(forms::Accessible& model) override;
  void FocusMoved(forms::Accessible* model) override;
  void WindowActivated(forms::Accessible& window, bool active) override;
  void ChildAdded(forms::Accessible& parent, forms::Accessible& child) override;
  void ChildRemoved(forms::Accessible& parent, forms::Accessible& child) override;
  void Gone(forms::Accessible& model) override;
  bool KeyEvent(bool down, std::uint32_t keysym, std::uint16_t keycode,
                std::int16_t shift) override;

 private:
  forms::Accessible* focused_ = nullptr;
};

}  // namespace a11y
