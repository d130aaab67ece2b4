// The undo and redo of a text box. Each step is one replacement in the text (what was there,
// what came instead) with the selection before and after it, so a long text costs only the
// pieces that changed. Typing and deleting a character at a time are grouped by words: the
// characters of a word and the blanks after it are one step, and the next word starts the next.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace forms {

struct TextEdit {
  std::size_t start = 0;  // byte offset of the replacement
  std::string removed;    // the text that was there
  std::string inserted;   // the text that came instead
  std::size_t anchorBefore = 0, caretBefore = 0;
  std::size_t anchorAfter = 0, caretAfter = 0;
};

// How an edit came about, for grouping.
enum class EditKind { Typing, Backspace, Delete, Other };

class TextEditHistory {
 public:
  // Keeps at most this many steps, holding at most this many bytes of text between them; the
  // oldest go first (a step larger than the budget is not kept at all).
  static constexpr std::size_t kMaxSteps = 100;
  static constexpr std::size_t kMaxBytes = std::size_t{4} << 20;

  // Records an edit just made. It joins the last step when both are typing (or both are single
  // deletions in the same direction), it continues where that one ended, no caret move came
  // between, and it does not begin a new word (`startsWord`). Redo is no longer possible.
  void Record(TextEdit edit, EditKind kind, bool startsWord);
  // The caret moved or the box was clicked: the next edit starts a step of its own.
  void BreakGroup() { open_ = false; }
  void Clear();

  bool CanUndo() const { return !undo_.empty(); }
  // The step to take back (replace `inserted` at `start` by `removed`, select the before
  // selection), moved to the redo list; null when there is none.
  const TextEdit* Undo();
  // The step to make again, moved back to the undo list; null when there is none.
  const TextEdit* Redo();

 private:
  struct Step {
    TextEdit edit;
    EditKind kind;
  };
  bool Joins(const Step& last, const TextEdit& edit, EditKind kind) const;
  static std::size_t Bytes(const TextEdit& edit) {
    return edit.removed.size() + edit.inserted.size();
  }
  // Drops the oldest undo steps until the budget holds.
  void KeepBudget();
  void DropOldest();

  // A deque, so that the oldest step goes by destroying it: erasing the front of a vector moves
  // every later step down, and a short text moved into a slot keeps that slot's megabyte buffer.
  std::deque<Step> undo_;
  std::deque<Step> redo_;
  bool open_ = false;      // the last step may still grow
  std::size_t bytes_ = 0;  // of every step in both lists
};

}  // namespace forms
