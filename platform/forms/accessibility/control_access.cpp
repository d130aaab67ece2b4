// What a screen reader learns of forms, controls and labels.
#include "platform/forms/accessibility/message_box_access.h"
#include "platform/forms/application/application.h"
#include "platform/forms/form.h"

namespace forms {

std::uint32_t Control::AccessibleStates() const {
  std::uint32_t states = 0;
  if (Enabled()) states |= kStateEnabled;
  if (CanTakeFocus()) states |= kStateFocusable;
  if (HasFocus()) states |= kStateFocused;
  if (Visible()) {
    states |= kStateVisible;
    if (form_ != nullptr && form_->Shown()) states |= kStateShowing;
  }
  return states;
}

Accessible* Control::AccessibleParent() const {
  return form_ != nullptr ? static_cast<Accessible*>(form_) : &accessibility::Root();
}

const Accessible* Control::TopLevel() const {
  return form_ != nullptr ? static_cast<const Accessible*>(form_) : &accessibility::Root();
}

bool Control::GrabAccessibleFocus() {
  if (!CanTakeFocus()) return false;
  Later([](Accessible& self) {
    auto& control = static_cast<Control&>(self);
    if (control.CanTakeFocus()) control.SetFocus();
  });
  return true;
}

Accessible* Control::LabelledBy() const {
  if (form_ == nullptr) return nullptr;
  for (const auto& control : form_->Controls()) {
    const auto* label = dynamic_cast<const Label*>(control.get());
    if (label != nullptr && label->LabelFor() == this) return control.get();
  }
  return nullptr;
}

std::string Control::AccessibleName() const {
  const Accessible* label = LabelledBy();
  return label != nullptr ? label->AccessibleName() : std::string();
}

Accessible* Label::LabelFor() const {
  if (labelFor_.empty() || Parent() == nullptr) return nullptr;
  return Parent()->FindControl(labelFor_);
}

std::uint32_t Form::AccessibleStates() const {
  std::uint32_t states = kStateEnabled;
  if (shown_) states |= kStateVisible;
  if (shown_ && state_ != WindowState::Minimized) {
    states |= kStateShowing;
    if (Application::Get().ActiveForm() == this && accessibility::OpenMessageBox() == nullptr) {
      states |= kStateActive;
    }
  }
  return states;
}

gdi::RECT Form::AccessibleBounds() const {
  return {0, 0, clientPixels_.cx, clientPixels_.cy};
}

std::vector<Accessible*> Form::AccessibleChildren() const {
  std::vector<Accessible*> children;
  children.reserve(controls_.size());
  for (const auto& control : controls_) children.push_back(control.get());
  return children;
}

std::string UserControlSite::AccessibleName() const {
  std::string name = control_->AccessName();
  return name.empty() ? Control::AccessibleName() : name;
}

std::uint32_t UserControlSite::AccessibleStates() const {
  return Control::AccessibleStates() | control_->AccessStates();
}

std::vector<AccessibleAction> UserControlSite::AccessibleActions() const {
  return control_->AccessActions();
}

void UserControlSite::RunAccessibleAction(std::size_t index) {
  // A control disabled or hidden since the action was asked for takes it no more.
  if (Enabled() && Visible()) control_->RunAccessAction(index);
}

void UserControl::AccessChanged() {
  if (site_ != nullptr) accessibility::NotifyChanged(*site_);
}

}  // namespace forms
