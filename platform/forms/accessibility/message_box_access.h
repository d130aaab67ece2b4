// A message box while it is open: an alert named by its message, with its OK button. The box
// is modal and runs its own loop, so the button's action answers it at once instead of queuing.
#pragma once

#include <string>

#include "platform/forms/accessibility/accessible.h"

namespace forms::accessibility {

class MessageBoxAccessible : public Accessible {
 public:
  // Adds itself to the root's children until destroyed.
  MessageBoxAccessible(std::string caption, std::string text);
  ~MessageBoxAccessible() override;

  AccessibleRole Role() const override { return AccessibleRole::Alert; }
  std::string AccessibleName() const override { return text_; }
  std::string AccessibleDescription() const override { return caption_; }
  std::uint32_t AccessibleStates() const override;
  Accessible* AccessibleParent() const override { return &Root(); }
  const Accessible* TopLevel() const override { return this; }
  gdi::RECT AccessibleBounds() const override { return {0, 0, 0, 0}; }
  std::vector<Accessible*> AccessibleChildren() const override;

 private:
  class OkButton : public Accessible {
   public:
    explicit OkButton(MessageBoxAccessible& box) : box_(box) {}
    AccessibleRole Role() const override { return AccessibleRole::PushButton; }
    std::string AccessibleName() const override { return "OK"; }
    std::uint32_t AccessibleStates() const override;
    Accessible* AccessibleParent() const override { return &box_; }
    gdi::RECT AccessibleBounds() const override { return {0, 0, 0, 0}; }
    std::vector<AccessibleAction> AccessibleActions() const override { return {{"click", ""}}; }
    bool DoAccessibleAction(std::size_t index) override;

   private:
    MessageBoxAccessible& box_;
  };

  std::string caption_;
  std::string text_;
  OkButton ok_{*this};
};

// The message box open now, or null.
Accessible* OpenMessageBox();

}  // namespace forms::accessibility
