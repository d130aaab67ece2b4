#include "platform/forms/accessibility/accessible.h"

#include <array>

#include "platform/forms/accessibility/message_box_access.h"
#include "platform/forms/application/application.h"
#include "platform/forms/form.h"
#include "platform/gdi/utf8.h"

namespace forms {
namespace {

AccessibilityObserver* observer = nullptr;

// The application: the shown forms, then an open message box.
class RootAccessible : public Accessible {
 public:
  AccessibleRole Role() const override { return AccessibleRole::Application; }
  std::string AccessibleName() const override { return Application::Get().Title(); }
  std::uint32_t AccessibleStates() const override { return 0; }
  Accessible* AccessibleParent() const override { return nullptr; }
  const Accessible* TopLevel() const override { return this; }
  gdi::RECT AccessibleBounds() const override { return {0, 0, 0, 0}; }
  std::vector<Accessible*> AccessibleChildren() const override {
    std::vector<Accessible*> children;
    for (Form* form : Application::Get().Forms()) {
      if (form->Shown()) children.push_back(form);
    }
    if (Accessible* box = accessibility::OpenMessageBox()) children.push_back(box);
    return children;
  }
};

}  // namespace

const std::vector<AccessibleStateName>& AccessibleStateNames() {
  static const std::vector<AccessibleStateName> names = {
      {kStateEnabled, "enabled"},        {kStateFocusable, "focusable"},
      {kStateFocused, "focused"},        {kStateEditable, "editable"},
      {kStatePressed, "pressed"},        {kStateCheckable, "checkable"},
      {kStateChecked, "checked"},        {kStateDefault, "default"},
      {kStateVisible, "visible"},        {kStateShowing, "showing"},
      {kStateActive, "active"},          {kStateModal, "modal"},
      {kStateSingleLine, "single-line"}, {kStateSelected, "selected"},
  };
  return names;
}

std::string_view AccessibleRoleName(AccessibleRole role) {
  static constexpr std::array<std::string_view, 12> kNames = {
      "application", "frame", "label",     "entry",     "push button", "toggle button",
      "alert",       "menu",  "menu item", "separator", "tool tip",    "panel"};
  static_assert(kNames.size() == static_cast<std::size_t>(AccessibleRole::Panel) + 1);
  return kNames[static_cast<std::size_t>(role)];
}

Accessible::~Accessible() {
  if (self_) *self_ = nullptr;
  if (observer != nullptr) observer->Gone(*this);
}

bool Accessible::DoAccessibleAction(std::size_t index) {
  if (index >= AccessibleActions().size()) return false;
  Later([index](Accessible& self) { self.RunAccessibleAction(index); });
  return true;
}

void Accessible::Later(std::function<void(Accessible&)> task) {
  if (!self_) self_ = std::make_shared<Accessible*>(this);
  Application::Get().Post([self = std::weak_ptr<Accessible*>(self_), task = std::move(task)] {
    const std::shared_ptr<Accessible*> alive = self.lock();
    if (alive && *alive != nullptr) task(**alive);
  });
}

namespace accessibility {

void SetObserver(AccessibilityObserver* to) {
  observer = to;
}

AccessibilityObserver* Observer() {
  return observer;
}

void NotifyChanged(Accessible& object) {
  if (observer != nullptr) observer->Changed(object);
}

Accessible& Root() {
  // Never destroyed, like the application it stands for.
  static RootAccessible* root = new RootAccessible();
  return *root;
}

std::size_t ByteOffset(std::string_view text, std::size_t characters) {
  std::size_t i = 0;
  for (; characters > 0 && i < text.size(); --characters) gdi::NextCodePoint(text, i);
  return i;
}

std::size_t CharacterOffset(std::string_view text, std::size_t bytes) {
  return gdi::CodePointCount(text.substr(0, std::min(bytes, text.size())));
}

}  // namespace accessibility
}  // namespace forms
