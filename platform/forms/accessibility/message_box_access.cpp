#include "platform/forms/accessibility/message_box_access.h"

#include "platform/forms/application/application.h"

namespace forms::accessibility {
namespace {

MessageBoxAccessible* open = nullptr;

}  // namespace

MessageBoxAccessible::MessageBoxAccessible(std::string caption, std::string text)
    : caption_(std::move(caption)), text_(std::move(text)) {
  open = this;
  if (AccessibilityObserver* o = Observer()) {
    o->ChildAdded(Root(), *this);
    o->WindowActivated(*this, true);
    o->FocusMoved(&ok_);
  }
}

MessageBoxAccessible::~MessageBoxAccessible() {
  if (open == this) open = nullptr;
  if (AccessibilityObserver* o = Observer()) {
    o->WindowActivated(*this, false);
    o->ChildRemoved(Root(), *this);
  }
}

std::uint32_t MessageBoxAccessible::AccessibleStates() const {
  return kStateEnabled | kStateVisible | kStateShowing | kStateActive | kStateModal;
}

std::vector<Accessible*> MessageBoxAccessible::AccessibleChildren() const {
  return {const_cast<OkButton*>(&ok_)};
}

std::uint32_t MessageBoxAccessible::OkButton::AccessibleStates() const {
  return kStateEnabled | kStateFocusable | kStateFocused | kStateDefault | kStateVisible |
         kStateShowing;
}

bool MessageBoxAccessible::OkButton::DoAccessibleAction(std::size_t index) {
  if (index != 0) return false;
  if (Display* display = Application::Get().GetDisplay()) display->AnswerMessageBox();
  return true;
}

Accessible* OpenMessageBox() {
  return open;
}

}  // namespace forms::accessibility
