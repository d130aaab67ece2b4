// A single-line text box: editing with caret and selection, a sunken border, a tooltip.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/controls/control.h"
#include "platform/forms/controls/label.h"
#include "platform/forms/event.h"
#include "platform/forms/text_box/text_edit_history.h"
#include "platform/gdi/pixel_budget.h"

namespace forms {

class TextBox : public Control, public AccessibleText {
 public:
  static constexpr std::string_view kKind = "TextBox";

  explicit TextBox(std::string name);
  ~TextBox() override;
  std::string_view Kind() const override { return kKind; }

  const std::string& Text() const { return text_; }
  // Replaces the text (bytes that are not UTF-8 become U+FFFD, and it is cut to kMaxTextBytes),
  // shown from its start (caret and scroll at 0). Raises Change when it differs.
  void SetText(std::string text);
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);
  bool RightToLeft() const { return rtl_; }
  void SetRightToLeft(bool rtl);
  // Locked: selectable and focusable, not editable.
  bool Locked() const { return locked_; }
  void SetLocked(bool locked) { locked_ = locked; }
  // The most bytes of text a box holds, whatever MaxLength says: typing or pasting past it is
  // refused with a beep, and a longer text set by the program is cut there.
  static constexpr std::size_t kMaxTextBytes = std::size_t{1} << 20;
  // 0: no limit; otherwise the most characters (code points) the box takes from the keyboard.
  std::size_t MaxLength() const { return maxLength_; }
  void SetMaxLength(std::size_t length) { maxLength_ = length; }

  // Selection in bytes of the UTF-8 text: the caret is SelStart + SelLength's far end.
  std::size_t SelStart() const;
  std::size_t SelLength() const;
  std::string SelText() const;
  void SetSelection(std::size_t anchor, std::size_t caret);

  // Raised after every change of the text.
  Event<> Change;

  // ----- what a screen reader learns and does (platform/forms/accessibility) -----
  AccessibleRole Role() const override { return AccessibleRole::Entry; }
  std::uint32_t AccessibleStates() const override;
  AccessibleText* TextInterface() override { return this; }
  const std::string& AccessibleTextValue() const override { return text_; }
  std::size_t CaretOffset() const override;
  bool SetCaretOffset(std::size_t offset) override;
  std::pair<std::size_t, std::size_t> SelectionRange() const override;
  bool SetSelectionRange(std::size_t start, std::size_t end) override;
  gdi::RECT CharacterBounds(std::size_t offset) override;
  bool TextRightToLeft() const override { return rtl_; }
  bool SetTextContents(std::string_view text) override;
  bool InsertText(std::size_t offset, std::string_view text) override;
  bool DeleteText(std::size_t start, std::size_t end) override;
  void CopyText(std::size_t start, std::size_t end) override;
  bool CutText(std::size_t start, std::size_t end) override;
  bool PasteText(std::size_t offset) override;

  bool CanTakeFocus() const override;
  HWND hWnd() const override { return hwnd_; }
  std::string ScriptText() const override { return text_; }
  bool Windowed() const override { return true; }
  bool TakesCharacters() const override { return true; }

  void HandleMouseDown(std::int16_t button, std::int16_t shift, int x, int y) override;
  void HandleMouseMove(std::int16_t buttons, std::int16_t shift, int x, int y) override;
  void HandleMouseUp(std::int16_t button, std::int16_t shift, int x, int y) override;
  // A double click selects the word at the caret; a third click soon after selects all.
  void HandleDblClick() override;
  void HandleKeyDown(std::int16_t key, std::int16_t shift) override;
  void HandleText(std::string_view text) override;
  void HandleGotFocus() override;
  void HandleLostFocus() override;
  void Paint(gdi::HDC dc) override;
  gdi::PixelSurface WindowImage() override;

 protected:
  void OnMoved(bool resized) override;
  void OnStateChanged() override;

 private:
  // Replaces the selection with `insert` (cut to MaxLength and kMaxTextBytes, with a beep when
  // it was) and records it for undo.
  void Edit(std::string_view insert, EditKind kind = EditKind::Other);
  // Replaces [start, end) of the text; the caret goes after what came in.
  void Replace(std::size_t start, std::size_t end, std::string_view insert, EditKind kind);
  // The one place the text changes: `count` bytes from `start` become `insert`, and the count
  // of characters follows, so that no edit counts the whole text.
  void Splice(std::size_t start, std::size_t count, std::string_view insert);
  void MoveCaret(std::size_t to, bool extend);
  // Selects from `anchor` to `caret` as the user asked: offered as the primary selection.
  void SelectRange(std::size_t anchor, std::size_t caret);
  void OfferSelection();
  void MoveByWord(bool forward, bool extend);
  // Deletes the selection, or from the caret to `offset`.
  void DeleteTo(std::size_t offset, EditKind kind);
  void Undo();
  void Redo();
  void Copy();
  void Cut();
  void Paste();
  // Under the caret, in the form's client pixels: where the keyboard opens the context menu.
  gdi::POINT CaretPoint();
  void OpenContextMenu(gdi::POINT client);
  std::size_t OffsetAtX(int x);
  // The laid-out part of the text: all of it, or for a very long text a window around the
  // caret (a line wider than any screen needs no more, and layout grows with its length). The
  // window moves in steps, so that moving the caret lays out again only once in a while.
  std::pair<std::size_t, std::size_t> LayoutWindow() const;
  const std::vector<gdi::CaretStop>& Stops();
  std::size_t Neighbour(std::size_t offset, bool forward);
  void TextChanged();
  void Rerender();
  // Tells a screen reader what changed in the text, caret and selection since it was last told.
  void AnnounceEdits();
  bool TakesEdits() const { return Enabled() && !locked_; }

  std::string text_;
  Alignment alignment_ = Alignment::Left;
  bool rtl_ = false;
  bool locked_ = false;
  std::size_t maxLength_ = 0;
  std::size_t codePoints_ = 0;  // in text_
  std::size_t anchor_ = 0;
  std::size_t caret_ = 0;
  bool dragging_ = false;
  TextEditHistory history_;
  gdi::POINT pressAt_;                // where the last left press was, box pixels
  gdi::POINT doubleClickAt_;          // where the last double click was
  std::uint64_t tripleClickDue_ = 0;  // a press until then, at the double click, is a third click
  int scroll_ = 0;                    // pixels of text scrolled out at the start side
  HWND hwnd_;
  std::vector<gdi::CaretStop> stops_;
  bool stopsValid_ = false;
  std::size_t windowStart_ = 0, windowEnd_ = 0;
  int textOriginX_ = 0;  // where the line starts in box pixels, after the last paint
  gdi::PixelBuffer image_;
  std::int32_t imageW_ = 0, imageH_ = 0;  // logical pixels
  std::int32_t imageScale_ = 1;
  gdi::HDC dc_;
  bool renderDue_ = true;
  // What a screen reader was last told (kept only while one listens).
  std::string announcedText_;
  std::size_t announcedCaret_ = 0, announcedAnchor_ = 0;
  bool announced_ = false;
};

}  // namespace forms
