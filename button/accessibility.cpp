// What a screen reader learns of the button, and its click.
#include "button/paint/caption.h"
#include "button/props/property_table.h"
#include "button/vemo_xp_button.h"
#include "platform/forms/input/keys.h"

namespace vemo {

void VemoXPButton::SetAccessibleName(std::string newValue) {
  s_.accessibleName = std::move(newValue);
  Notify(Member::AccessibleName);
}

forms::AccessibleRole VemoXPButton::AccessRole() const {
  return s_.checkBoxBehaviour ? forms::AccessibleRole::ToggleButton
                              : forms::AccessibleRole::PushButton;
}

std::string VemoXPButton::AccessName() const {
  return s_.accessibleName.empty() ? PlainCaption(s_.caption) : s_.accessibleName;
}

std::uint32_t VemoXPButton::AccessStates() const {
  std::uint32_t states = 0;
  if (LastState() == PaintState::Pressed) states |= forms::kStatePressed;
  if (s_.checkBoxBehaviour) {
    states |= forms::kStateCheckable;
    if (s_.value) states |= forms::kStateChecked;
  }
  if (Hosted() && DisplayAsDefault()) states |= forms::kStateDefault;
  return states;
}

std::vector<forms::AccessibleAction> VemoXPButton::AccessActions() const {
  const std::string key = AccessKeyOf(s_.caption);
  return {{"click", key.empty() ? std::string() : "<Alt>" + key}};
}

void VemoXPButton::RunAccessAction(std::size_t index) {
  // As the access key clicks it: the Click a person's press and release would raise.
  if (index == 0) OnAccessKeyPress(0);
}

}  // namespace vemo
