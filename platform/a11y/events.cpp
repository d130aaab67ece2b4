// The model's notifications as ATK signals, which the bridge turns into AT-SPI2 events.
#include "platform/a11y/events.h"

#include <algorithm>

#include "platform/a11y/objects.h"
#include "platform/a11y/util.h"
#include "platform/gdi/utf8.h"

namespace a11y {
namespace {

ObjectTable& Table() {
  return ObjectTable::Get();
}

gint CharacterLength(std::string_view text) {
  return static_cast<gint>(gdi::CodePointCount(text));
}

}  // namespace

void Events::Changed(forms::Accessible& model) {
  // Nothing was asked of an object no reader has seen: there is nothing to correct.
  AtkObject* object = Table().Find(&model);
  if (object == nullptr) return;
  ObjectTable::Told& told = *Table().ToldOf(&model);
  const std::string name = gdi::SanitizeUtf8(model.AccessibleName());
  if (name != told.name) {
    told.name = name;
    g_object_notify(G_OBJECT(object), "accessible-name");
  }
  const std::string description = gdi::SanitizeUtf8(model.AccessibleDescription());
  if (description != told.description) {
    told.description = description;
    g_object_notify(G_OBJECT(object), "accessible-description");
  }
  const std::uint32_t states = model.AccessibleStates();
  const std::uint32_t before = std::exchange(told.states, states);
  NotifyStates(object, before, states);
}

void Events::TextInserted(forms::Accessible& model, std::size_t offset, std::string_view text) {
  if (AtkObject* object = Table().Find(&model)) {
    const std::string valid = gdi::SanitizeUtf8(text);
    g_signal_emit_by_name(object, "text-insert", static_cast<gint>(offset), CharacterLength(text),
                          valid.c_str());
  }
}

void Events::TextDeleted(forms::Accessible& model, std::size_t offset, std::string_view text) {
  if (AtkObject* object = Table().Find(&model)) {
    const std::string valid = gdi::SanitizeUtf8(text);
    g_signal_emit_by_name(object, "text-remove", static_cast<gint>(offset), CharacterLength(text),
                          valid.c_str());
  }
}

void Events::CaretMoved(forms::Accessible& model, std::size_t offset) {
  if (AtkObject* object = Table().Find(&model)) {
    g_signal_emit_by_name(object, "text-caret-moved", static_cast<gint>(offset));
  }
}

void Events::SelectionChanged(forms::Accessible& model) {
  if (AtkObject* object = Table().Find(&model)) {
    g_signal_emit_by_name(object, "text-selection-changed");
  }
}

void Events::FocusMoved(forms::Accessible* model) {
  // The one that had the focus is told first, then the one that has it; a reader follows the
  // focus even to an object it never asked for.
  if (focused_ != nullptr && focused_ != model) Changed(*focused_);
  focused_ = model;
  if (model == nullptr) return;
  AtkObject* object = Table().Wrap(model);
  ObjectTable::Told& told = *Table().ToldOf(model);
  told.states |= forms::kStateFocused;
  atk_object_notify_state_change(object, ATK_STATE_FOCUSED, TRUE);
}

void Events::WindowActivated(forms::Accessible& window, bool active) {
  AtkObject* object = Table().Wrap(&window);
  Changed(window);
  g_signal_emit_by_name(object, active ? "activate" : "deactivate");
}

void Events::ChildAdded(forms::Accessible& parent, forms::Accessible& child) {
  AtkObject* object = Table().Find(&parent);
  if (object == nullptr) return;
  const std::vector<forms::Accessible*> children = parent.AccessibleChildren();
  const auto at = std::find(children.begin(), children.end(), &child);
  g_signal_emit_by_name(object, "children-changed::add",
                        at == children.end() ? 0u : static_cast<guint>(at - children.begin()),
                        Table().Wrap(&child));
}

void Events::ChildRemoved(forms::Accessible& parent, forms::Accessible& child) {
  AtkObject* object = Table().Find(&parent);
  AtkObject* gone = Table().Find(&child);
  if (object != nullptr && gone != nullptr) {
    g_signal_emit_by_name(object, "children-changed::remove", 0u, gone);
  }
}

void Events::Gone(forms::Accessible& model) {
  if (focused_ == &model) focused_ = nullptr;
  Table().Forget(&model);
}

bool Events::KeyEvent(bool down, std::uint32_t keysym, std::uint16_t keycode, std::int16_t shift) {
  return ForwardKey(down, keysym, keycode, shift);
}

}  // namespace a11y
