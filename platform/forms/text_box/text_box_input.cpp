// The text box's keyboard and mouse: caret moves and edits by characters and by words, the
// clipboard and the primary selection, undo and redo, double and triple clicks, and the
// context menu. These follow what a desktop text entry does on Linux.
#include <algorithm>
#include <cstdlib>

#include "platform/forms/application/application.h"
#include "platform/forms/controls/popup_menu.h"
#include "platform/forms/form.h"
#include "platform/forms/input/keys.h"
#include "platform/forms/text_box/text_box.h"
#include "platform/forms/text_box/text_words.h"
#include "platform/gdi/utf8.h"

namespace forms {

namespace {

// The context menu's labels: undo, cut, copy, paste, delete, select all.
constexpr const char* kUndoLabel = "واگرد";
constexpr const char* kCutLabel = "برش";
constexpr const char* kCopyLabel = "رونوشت";
constexpr const char* kPasteLabel = "چسباندن";
constexpr const char* kDeleteLabel = "حذف";
constexpr const char* kSelectAllLabel = "انتخاب همه";

// The first line of a text: a single-line box takes no more of what is pasted.
std::string_view FirstLine(std::string_view text) {
  return text.substr(0, text.find_first_of("\r\n"));
}

Display* CurrentDisplay() {
  return Application::Get().GetDisplay();
}

}  // namespace

void TextBox::OfferSelection() {
  if (SelLength() == 0) return;
  if (Display* display = CurrentDisplay()) display->SetPrimarySelectionText(SelText());
}

void TextBox::SelectRange(std::size_t anchor, std::size_t caret) {
  history_.BreakGroup();
  anchor_ = anchor;
  caret_ = caret;
  OfferSelection();
  Rerender();
}

void TextBox::MoveByWord(bool forward, bool extend) {
  MoveCaret(forward ? NextWordEnd(text_, caret_) : PreviousWordStart(text_, caret_), extend);
}

void TextBox::DeleteTo(std::size_t offset, EditKind kind) {
  if (locked_) return;
  if (SelLength() > 0) {
    Edit("");  // a selection goes whole
    return;
  }
  Replace(std::min(offset, caret_), std::max(offset, caret_), "", kind);
}

void TextBox::Undo() {
  if (locked_) return;
  const TextEdit* edit = history_.Undo();
  if (edit == nullptr) return;
  Splice(edit->start, edit->inserted.size(), edit->removed);
  anchor_ = edit->anchorBefore;
  caret_ = edit->caretBefore;
  TextChanged();
  Rerender();
}

void TextBox::Redo() {
  if (locked_) return;
  const TextEdit* edit = history_.Redo();
  if (edit == nullptr) return;
  Splice(edit->start, edit->removed.size(), edit->inserted);
  anchor_ = edit->anchorAfter;
  caret_ = edit->caretAfter;
  TextChanged();
  Rerender();
}

void TextBox::Copy() {
  if (Display* display = CurrentDisplay(); display != nullptr && SelLength() > 0) {
    display->SetClipboardText(SelText());
  }
}

void TextBox::Cut() {
  if (locked_ || SelLength() == 0) return;
  Copy();
  Edit("");
}

void TextBox::Paste() {
  Display* display = CurrentDisplay();
  if (display == nullptr || locked_) return;
  const std::string clip = display->ClipboardText();
  Edit(FirstLine(clip));
}

void TextBox::HandleKeyDown(std::int16_t key, std::int16_t shift) {
  if (!Enabled()) return;
  const bool extend = (shift & kShiftMask) != 0;
  const bool ctrl = (shift & kCtrlMask) != 0;
  // Arrows move in the visual direction: Left goes back in a left-to-right box, forward in a
  // right-to-left one; with Ctrl by words.
  switch (key) {
    case kKeyLeft:
    case kKeyRight: {
      const bool forward = (key == kKeyRight) != rtl_;
      if (ctrl) {
        MoveByWord(forward, extend);
      } else if (!extend && SelLength() > 0) {
        MoveCaret(forward ? std::max(anchor_, caret_) : SelStart(), false);
      } else {
        MoveCaret(Neighbour(caret_, forward), extend);
      }
      return;
    }
    case kKeyHome:
      MoveCaret(0, extend);
      return;
    case kKeyEnd:
      MoveCaret(text_.size(), extend);
      return;
    case kKeyBack:
      DeleteTo(ctrl ? PreviousWordStart(text_, caret_) : Neighbour(caret_, false),
               ctrl ? EditKind::Other : EditKind::Backspace);
      return;
    case kKeyDelete:
      DeleteTo(ctrl ? NextWordEnd(text_, caret_) : Neighbour(caret_, true),
               ctrl ? EditKind::Other : EditKind::Delete);
      return;
    case kKeyApps:
      OpenContextMenu(CaretPoint());
      return;
    case kKeyF10:
      if (extend && !ctrl) OpenContextMenu(CaretPoint());
      return;
    default:
      break;
  }
  if (!ctrl) return;
  switch (key) {
    case 'A':
      SelectRange(0, text_.size());
      return;
    case 'C':
      Copy();
      return;
    case 'X':
      Cut();
      return;
    case 'V':
      Paste();
      return;
    case 'Z':
      if (extend) {
        Redo();
      } else {
        Undo();
      }
      return;
    case 'Y':
      Redo();
      return;
    default:
      return;
  }
}

void TextBox::HandleText(std::string_view text) {
  if (!Enabled() || locked_) return;
  std::string clean;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u != 0x7F) clean.push_back(c);
  }
  if (!clean.empty()) Edit(clean, EditKind::Typing);
}

std::size_t TextBox::OffsetAtX(int x) {
  WindowImage();  // the origin of the line as it is shown now
  const auto& stops = Stops();
  std::size_t best = 0;
  std::int64_t bestDistance = INT64_MAX;
  for (const gdi::CaretStop& s : stops) {
    const std::int64_t d = std::llabs(std::int64_t{textOriginX_} + s.x - x);
    if (d < bestDistance) {
      bestDistance = d;
      best = s.offset;
    }
  }
  return best;
}

gdi::POINT TextBox::CaretPoint() {
  WindowImage();
  int caretX = 0;
  for (const gdi::CaretStop& s : Stops()) {
    if (s.offset == caret_) caretX = s.x;
  }
  const gdi::RECT r = PixelRect();
  return {r.left + std::clamp(textOriginX_ + caretX, 0, static_cast<int>(r.right - r.left)),
          r.bottom};
}

void TextBox::HandleMouseDown(std::int16_t button, std::int16_t shift, int x, int y) {
  if (!Enabled()) return;
  history_.BreakGroup();
  const gdi::RECT r = PixelRect();
  switch (button) {
    case kLeftButton: {
      // A press soon after a double click, where it was, is the third click: all the text.
      const std::uint64_t now = Application::Get().Now();
      if (now <= tripleClickDue_ && MouseRouter::WithinDoubleClickSlop(doubleClickAt_, {x, y})) {
        tripleClickDue_ = 0;
        SelectRange(0, text_.size());
        return;
      }
      MoveCaret(OffsetAtX(x), (shift & kShiftMask) != 0);
      pressAt_ = {x, y};
      dragging_ = true;
      return;
    }
    case kMiddleButton: {
      // Pastes the primary selection where it is clicked.
      Display* display = CurrentDisplay();
      if (display == nullptr || locked_) return;
      MoveCaret(OffsetAtX(x), false);
      const std::string primary = display->PrimarySelectionText();
      Edit(FirstLine(primary));
      return;
    }
    case kRightButton:
      OpenContextMenu({r.left + x, r.top + y});
      return;
    default:
      return;
  }
}

void TextBox::HandleDblClick() {
  if (!Enabled()) return;
  const auto [start, end] = WordAround(text_, caret_);
  SelectRange(start, end);
  tripleClickDue_ = Application::Get().Now() + MouseRouter::kDoubleClickMs;
  doubleClickAt_ = pressAt_;
}

void TextBox::HandleMouseMove(std::int16_t buttons, std::int16_t shift, int x, int y) {
  (void)shift;
  (void)y;
  if (!Enabled() || !dragging_ || (buttons & kLeftButton) == 0) return;
  MoveCaret(OffsetAtX(x), true);
}

void TextBox::HandleMouseUp(std::int16_t button, std::int16_t shift, int x, int y) {
  (void)shift;
  (void)x;
  (void)y;
  if (button == kLeftButton) dragging_ = false;
}

void TextBox::OpenContextMenu(gdi::POINT client) {
  Form* form = Parent();
  if (form == nullptr) return;
  Display* display = CurrentDisplay();
  const bool selected = SelLength() > 0;
  const bool canPaste = display != nullptr && !display->ClipboardText().empty();
  std::vector<PopupMenu::Item> items = {
      {kUndoLabel, !locked_ && history_.CanUndo(), [this] { Undo(); }},
      {"", false, {}},
      {kCutLabel, !locked_ && selected, [this] { Cut(); }},
      {kCopyLabel, selected, [this] { Copy(); }},
      {kPasteLabel, !locked_ && canPaste, [this] { Paste(); }},
      {kDeleteLabel, !locked_ && selected, [this] { Edit(""); }},
      {"", false, {}},
      {kSelectAllLabel, !text_.empty(), [this] { SelectRange(0, text_.size()); }},
  };
  // The labels are Persian: the menu reads from right to left whatever the box's direction.
  auto menu = std::make_unique<PopupMenu>(std::move(items), true);
  menu->Place(client, {0, 0, form->ClientPixelWidth(), form->ClientPixelHeight()});
  form->OpenPopupMenu(std::move(menu));
}

void TextBox::HandleGotFocus() {
  Rerender();
}

void TextBox::HandleLostFocus() {
  dragging_ = false;
  history_.BreakGroup();
  Rerender();
}

}  // namespace forms
