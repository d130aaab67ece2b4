// The accessibility model: what a screen reader learns of each window and control, and how it
// drives them. It knows no accessibility toolkit; a bridge (platform/a11y) maps it onto one, and
// the headless script prints it.
//
// Offsets into texts are in characters (code points), as readers count them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gdi/gdi.h"

namespace forms {

class Form;

enum class AccessibleRole : std::uint8_t {
  Application,
  Frame,
  Label,
  Entry,
  PushButton,
  ToggleButton,
  Alert,
  Menu,
  MenuItem,
  Separator,
  ToolTip,
  Panel,  // a user control that says nothing more of itself
};

// The states, as bits of one mask.
enum AccessibleState : std::uint32_t {
  kStateEnabled = 1u << 0,
  kStateFocusable = 1u << 1,
  kStateFocused = 1u << 2,
  kStateEditable = 1u << 3,
  kStatePressed = 1u << 4,
  kStateCheckable = 1u << 5,
  kStateChecked = 1u << 6,
  kStateDefault = 1u << 7,
  kStateVisible = 1u << 8,
  kStateShowing = 1u << 9,
  kStateActive = 1u << 10,
  kStateModal = 1u << 11,
  kStateSingleLine = 1u << 12,
  kStateSelected = 1u << 13,
};

// Every state with its name, in mask order (the names the script prints).
struct AccessibleStateName {
  AccessibleState state;
  std::string_view name;
};
const std::vector<AccessibleStateName>& AccessibleStateNames();
std::string_view AccessibleRoleName(AccessibleRole role);

struct AccessibleAction {
  std::string name;        // "click"
  std::string keyBinding;  // "<Alt>s", or "" for none
};

class AccessibleText;

class Accessible {
 public:
  Accessible() = default;
  // Tells the bridge the object is gone.
  virtual ~Accessible();
  Accessible(const Accessible&) = delete;
  Accessible& operator=(const Accessible&) = delete;

  virtual AccessibleRole Role() const = 0;
  virtual std::string AccessibleName() const = 0;
  virtual std::string AccessibleDescription() const { return {}; }
  virtual std::uint32_t AccessibleStates() const = 0;
  // A name for programs (the control's name), not spoken.
  virtual std::string AccessibleId() const { return {}; }

  virtual Accessible* AccessibleParent() const = 0;
  virtual std::vector<Accessible*> AccessibleChildren() const { return {}; }
  // The top-level window the object lies in (a frame or an alert; itself for one) and the
  // object's rectangle in that window's client pixels.
  virtual const Accessible* TopLevel() const { return AccessibleParent()->TopLevel(); }
  virtual gdi::RECT AccessibleBounds() const = 0;
  // The label that names this object, and the object a label names.
  virtual Accessible* LabelledBy() const { return nullptr; }
  virtual Accessible* LabelFor() const { return nullptr; }

  virtual std::vector<AccessibleAction> AccessibleActions() const { return {}; }
  // Runs action `index` from the message loop, after the caller returned, so that an action
  // that opens a modal box never holds a reader's call. False for no such action.
  virtual bool DoAccessibleAction(std::size_t index);
  // Gives the object the keyboard focus, from the message loop; false when it cannot take it.
  virtual bool GrabAccessibleFocus() { return false; }

  // The text interface of a text box, or null.
  virtual AccessibleText* TextInterface() { return nullptr; }

 protected:
  // What DoAccessibleAction runs later.
  virtual void RunAccessibleAction(std::size_t index) { (void)index; }
  // Runs `task` on this object from the message loop, unless the object is gone by then.
  void Later(std::function<void(Accessible&)> task);

 private:
  // Lets a queued action see whether its object is still there.
  std::shared_ptr<Accessible*> self_;
};

// A text box's text, caret and selection, and its edits.
class AccessibleText {
 public:
  virtual ~AccessibleText() = default;
  virtual const std::string& AccessibleTextValue() const = 0;
  virtual std::size_t CaretOffset() const = 0;
  virtual bool SetCaretOffset(std::size_t offset) = 0;
  // The selection as [start, end); empty (start == end) when nothing is selected.
  virtual std::pair<std::size_t, std::size_t> SelectionRange() const = 0;
  virtual bool SetSelectionRange(std::size_t start, std::size_t end) = 0;
  // A character's box in the top-level window's client pixels.
  virtual gdi::RECT CharacterBounds(std::size_t offset) = 0;
  virtual bool TextRightToLeft() const = 0;
  // Edits, as the person's own (undoable); false when the box takes none (locked, disabled).
  virtual bool SetTextContents(std::string_view text) = 0;
  virtual bool InsertText(std::size_t offset, std::string_view text) = 0;
  virtual bool DeleteText(std::size_t start, std::size_t end) = 0;
  virtual void CopyText(std::size_t start, std::size_t end) = 0;
  virtual bool CutText(std::size_t start, std::size_t end) = 0;
  virtual bool PasteText(std::size_t offset) = 0;
};

// What the bridge is told. With no observer set every notification costs one test.
class AccessibilityObserver {
 public:
  virtual ~AccessibilityObserver() = default;
  // The name, description or states may have changed.
  virtual void Changed(Accessible& object) = 0;
  virtual void TextInserted(Accessible& object, std::size_t offset, std::string_view text) = 0;
  virtual void TextDeleted(Accessible& object, std::size_t offset, std::string_view text) = 0;
  virtual void CaretMoved(Accessible& object, std::size_t offset) = 0;
  virtual void SelectionChanged(Accessible& object) = 0;
  // The keyboard focus moved to `object` (null: to nothing of ours).
  virtual void FocusMoved(Accessible* object) = 0;
  virtual void WindowActivated(Accessible& window, bool active) = 0;
  virtual void ChildAdded(Accessible& parent, Accessible& child) = 0;
  virtual void ChildRemoved(Accessible& parent, Accessible& child) = 0;
  // The object is being destroyed: only its address may be used.
  virtual void Gone(Accessible& object) = 0;
  // A key went down or up: its X keysym and keycode (0 where unknown) and the shift mask. True
  // when a reader took it (a reader's command), so the program does not see it.
  virtual bool KeyEvent(bool down, std::uint32_t keysym, std::uint16_t keycode,
                        std::int16_t shift) = 0;
};

namespace accessibility {

void SetObserver(AccessibilityObserver* observer);
AccessibilityObserver* Observer();

// Tells the observer, when there is one, that the object's name, description or states may have
// changed.
void NotifyChanged(Accessible& object);

// The root: the application, whose children are the shown forms and an open message box.
Accessible& Root();

// Character offsets and byte offsets of a UTF-8 text (offsets past the end clamp to it).
std::size_t ByteOffset(std::string_view text, std::size_t characters);
std::size_t CharacterOffset(std::string_view text, std::size_t bytes);

}  // namespace accessibility
}  // namespace forms
