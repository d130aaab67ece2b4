// The popup menu of a form: while one is open it takes the mouse and the keyboard; an item is
// chosen by a click on it or by Return or Space on the highlighted one, and the menu closes
// before the item's action runs.
#include "platform/forms/controls/popup_menu.h"
#include "platform/forms/controls/window.h"
#include "platform/forms/form.h"
#include "platform/forms/input/keys.h"

namespace forms {

void Form::OpenPopupMenu(std::unique_ptr<PopupMenu> menu) {
  menu_ = std::move(menu);
  Invalidate();
}

void Form::ClosePopupMenu() {
  if (!menu_) return;
  menu_.reset();
  Invalidate();
}

void Form::ChooseMenuItem(int index) {
  if (!menu_ || index < 0) return;
  const PopupMenu::Item& item = menu_->Items()[static_cast<std::size_t>(index)];
  if (!item.enabled || item.label.empty()) return;
  const std::function<void()> action = item.action;
  ClosePopupMenu();
  if (action) action();
}

void Form::MenuMouse(MouseKind kind, std::int16_t button, gdi::POINT client) {
  const gdi::RECT& bounds = menu_->Bounds();
  const bool inside = gdi::PtInRect(&bounds, client) != 0;
  switch (kind) {
    case MouseKind::Move:
      menu_->HighlightAt(client);
      Invalidate();
      return;
    case MouseKind::Down:
      mouse_.MenuPress(button);
      if (!inside) ClosePopupMenu();  // a press elsewhere only closes the menu
      return;
    case MouseKind::Up: {
      // The press that opened the menu may still be held: its release ends that press.
      mouse_.MenuRelease(button);
      const int item = menu_->ItemAt(client);
      if (inside && item >= 0 && item == menu_->Highlighted()) ChooseMenuItem(item);
      return;
    }
  }
}

void Form::MenuKey(bool down, std::int16_t key) {
  if (!down) return;
  switch (key) {
    case kKeyUp:
    case kKeyDown:
      menu_->Step(key == kKeyDown);
      Invalidate();
      return;
    case kKeyHome:
    case kKeyEnd:
      menu_->HighlightEnd(key == kKeyHome);
      Invalidate();
      return;
    case kKeyReturn:
    case kKeySpace:
      ChooseMenuItem(menu_->Highlighted());
      return;
    case kKeyEscape:
    case kKeyTab:
    case kKeyMenu:
    case kKeyF10:
      ClosePopupMenu();
      return;
    default:
      return;
  }
}

}  // namespace forms
