#include "platform/forms/text_box/text_edit_history.h"

namespace forms {

bool TextEditHistory::Joins(const Step& last, const TextEdit& edit, EditKind kind) const {
  if (!open_ || kind != last.kind || edit.anchorBefore != last.edit.caretAfter ||
      edit.caretBefore != last.edit.caretAfter) {
    return false;
  }
  const TextEdit& l = last.edit;
  switch (kind) {
    case EditKind::Typing:
      return edit.removed.empty() && edit.start == l.start + l.inserted.size();
    case EditKind::Backspace:
      return edit.inserted.empty() && l.inserted.empty() &&
             edit.start + edit.removed.size() == l.start;
    case EditKind::Delete:
      return edit.inserted.empty() && l.inserted.empty() && edit.start == l.start;
    case EditKind::Other:
      return false;
  }
  return false;
}

void TextEditHistory::Record(TextEdit edit, EditKind kind, bool startsWord) {
  for (const Step& step : redo_) bytes_ -= Bytes(step.edit);
  redo_.clear();
  bytes_ += Bytes(edit);
  if (!undo_.empty() && !startsWord && Joins(undo_.back(), edit, kind)) {
    TextEdit& last = undo_.back().edit;
    switch (kind) {
      case EditKind::Typing:
        last.inserted += edit.inserted;
        break;
      case EditKind::Backspace:
        last.start = edit.start;
        last.removed = edit.removed + last.removed;
        break;
      default:
        last.removed += edit.removed;
        break;
    }
    last.anchorAfter = edit.anchorAfter;
    last.caretAfter = edit.caretAfter;
  } else {
    if (undo_.size() == kMaxSteps) DropOldest();
    undo_.push_back({std::move(edit), kind});
  }
  open_ = kind != EditKind::Other;
  KeepBudget();
}

void TextEditHistory::KeepBudget() {
  while (bytes_ > kMaxBytes && !undo_.empty()) DropOldest();
  if (undo_.empty()) open_ = false;
}

void TextEditHistory::DropOldest() {
  bytes_ -= Bytes(undo_.front().edit);
  undo_.pop_front();
}

void TextEditHistory::Clear() {
  undo_.clear();
  redo_.clear();
  open_ = false;
  bytes_ = 0;
}

const TextEdit* TextEditHistory::Undo() {
  open_ = false;
  if (undo_.empty()) return nullptr;
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  return &redo_.back().edit;
}

const TextEdit* TextEditHistory::Redo() {
  open_ = false;
  if (redo_.empty()) return nullptr;
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  return &undo_.back().edit;
}

}  // namespace forms
