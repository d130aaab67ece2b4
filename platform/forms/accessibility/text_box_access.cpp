// A text box as a screen reader reads and edits it: offsets in characters, edits as the
// person's own (undoable, cut to MaxLength, raising Change).
#include <algorithm>

#include "platform/forms/application/application.h"
#include "platform/forms/text_box/text_box.h"
#include "platform/gdi/utf8.h"

namespace forms {

using accessibility::ByteOffset;
using accessibility::CharacterOffset;

std::uint32_t TextBox::AccessibleStates() const {
  std::uint32_t states = Control::AccessibleStates() | kStateSingleLine;
  if (TakesEdits()) states |= kStateEditable;
  return states;
}

std::size_t TextBox::CaretOffset() const {
  return CharacterOffset(text_, caret_);
}

bool TextBox::SetCaretOffset(std::size_t offset) {
  MoveCaret(ByteOffset(text_, offset), false);
  return true;
}

std::pair<std::size_t, std::size_t> TextBox::SelectionRange() const {
  const std::size_t start = CharacterOffset(text_, SelStart());
  return {start, start + gdi::CodePointCount(SelText())};
}

bool TextBox::SetSelectionRange(std::size_t start, std::size_t end) {
  SetSelection(ByteOffset(text_, start), ByteOffset(text_, end));
  return true;
}

gdi::RECT TextBox::CharacterBounds(std::size_t offset) {
  const std::size_t at = ByteOffset(text_, offset);
  const auto& stops = Stops();
  // The character spans from its caret stop to the next one, in either direction.
  std::int32_t x0 = 0, x1 = 0;
  for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
    if (stops[i].offset <= at && at < stops[i + 1].offset) {
      x0 = std::min(stops[i].x, stops[i + 1].x);
      x1 = std::max(stops[i].x, stops[i + 1].x);
      break;
    }
  }
  const gdi::RECT box = PixelRect();
  const std::int32_t left = box.left + textOriginX_;
  return {left + x0, box.top, left + x1, box.bottom};
}

bool TextBox::SetTextContents(std::string_view text) {
  if (!TakesEdits()) return false;
  Replace(0, text_.size(), text, EditKind::Other);
  return true;
}

bool TextBox::InsertText(std::size_t offset, std::string_view text) {
  if (!TakesEdits()) return false;
  const std::size_t at = ByteOffset(text_, offset);
  Replace(at, at, text, EditKind::Other);
  return true;
}

bool TextBox::DeleteText(std::size_t start, std::size_t end) {
  if (!TakesEdits() || start >= end) return false;
  Replace(ByteOffset(text_, start), ByteOffset(text_, end), "", EditKind::Other);
  return true;
}

void TextBox::CopyText(std::size_t start, std::size_t end) {
  const std::size_t from = ByteOffset(text_, start), to = ByteOffset(text_, end);
  Display* display = Application::Get().GetDisplay();
  if (display != nullptr && from < to) display->SetClipboardText(text_.substr(from, to - from));
}

bool TextBox::CutText(std::size_t start, std::size_t end) {
  if (!TakesEdits() || start >= end) return false;
  CopyText(start, end);
  return DeleteText(start, end);
}

bool TextBox::PasteText(std::size_t offset) {
  Display* display = Application::Get().GetDisplay();
  if (!TakesEdits() || display == nullptr) return false;
  const std::size_t at = ByteOffset(text_, offset);
  SetSelection(at, at);
  Paste();
  return true;
}

void TextBox::AnnounceEdits() {
  AccessibilityObserver* observer = accessibility::Observer();
  if (observer == nullptr) {
    announced_ = false;
    return;
  }
  if (!announced_) {
    // The reader starts from the text as it is now.
    announced_ = true;
    announcedText_ = text_;
    announcedCaret_ = caret_;
    announcedAnchor_ = anchor_;
    return;
  }
  if (announcedText_ != text_) {
    // One edit: what lies between the common start and the common end was replaced.
    const std::string_view before = announcedText_, after = text_;
    std::size_t head =
        std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first -
        before.begin();
    while (!gdi::IsCodePointStart(before, head) || !gdi::IsCodePointStart(after, head)) --head;
    std::size_t tail = 0;
    const std::size_t most = std::min(before.size(), after.size()) - head;
    while (tail < most && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
      ++tail;
    }
    while (!gdi::IsCodePointStart(before, before.size() - tail)) --tail;
    const std::size_t offset = CharacterOffset(before, head);
    const std::string removed(before.substr(head, before.size() - tail - head));
    const std::string inserted(after.substr(head, after.size() - tail - head));
    announcedText_ = text_;
    if (!removed.empty()) observer->TextDeleted(*this, offset, removed);
    if (!inserted.empty()) observer->TextInserted(*this, offset, inserted);
  }
  const bool hadSelection = announcedAnchor_ != announcedCaret_;
  const bool moved = announcedAnchor_ != anchor_ || announcedCaret_ != caret_;
  const bool caretMoved = announcedCaret_ != caret_;
  announcedAnchor_ = anchor_;
  announcedCaret_ = caret_;
  if (caretMoved) observer->CaretMoved(*this, CaretOffset());
  if (moved && (hadSelection || SelLength() > 0)) observer->SelectionChanged(*this);
}

}  // namespace forms
