// The undo history's budget: steps beyond it go, oldest first, a step larger than all of it is
// not kept, and what goes gives its memory back.
#include <gtest/gtest.h>
#include <malloc.h>

#include <string>
#include <utility>

#include "platform/forms/text_box/text_edit_history.h"

namespace forms {
namespace {

TextEdit Replacement(std::size_t bytes) {
  TextEdit edit;
  edit.removed = std::string(bytes / 2, 'a');
  edit.inserted = std::string(bytes - bytes / 2, 'b');
  return edit;
}

TEST(TextEditHistory, KeepsTheNewestStepsWithinItsByteBudget) {
  constexpr std::size_t kMb = std::size_t{1} << 20;
  const struct {
    std::vector<std::size_t> steps;  // the bytes of each, recorded in order
    int undoable;
  } cases[] = {
      {{kMb, kMb, kMb, kMb}, 4}, {{kMb, kMb, kMb, kMb, 1}, 4}, {{2 * kMb, 2 * kMb, 2 * kMb}, 2},
      {{1, 1, 5 * kMb}, 0},      {{5 * kMb, 10, 10}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps.size());
    TextEditHistory history;
    for (std::size_t bytes : c.steps) history.Record(Replacement(bytes), EditKind::Other, true);
    int undone = 0;
    std::size_t newest = c.steps.size();
    while (const TextEdit* edit = history.Undo()) {
      EXPECT_EQ(edit->removed.size() + edit->inserted.size(), c.steps[--newest]);
      ++undone;
    }
    EXPECT_EQ(undone, c.undoable);
  }
}

TEST(TextEditHistory, RedoStepsCountUntilANewEditEndsThem) {
  constexpr std::size_t kMb = std::size_t{1} << 20;
  TextEditHistory history;
  history.Record(Replacement(kMb), EditKind::Other, true);
  history.Record(Replacement(kMb), EditKind::Other, true);
  history.Record(Replacement(kMb), EditKind::Other, true);
  history.Undo();
  history.Undo();
  // The two steps to redo go with the new edit: the old one and it fit.
  history.Record(Replacement(3 * kMb), EditKind::Other, true);
  ASSERT_NE(history.Undo(), nullptr);
  EXPECT_NE(history.Undo(), nullptr);
}

// Bytes the allocator has handed out and not had back.
std::size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

TEST(TextEditHistory, StepsItDropsGiveTheirMemoryBack) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer's allocator is not the one mallinfo2 reports on";
#endif
  constexpr std::size_t kMb = std::size_t{1} << 20;
  const std::size_t before = HeapInUse();
  TextEditHistory history;
  // A megabyte pasted now and then between short typing: each paste pushes older steps out,
  // and a hundred steps later the step limit pushes the paste out too.
  for (int i = 0; i < 200; ++i) {
    TextEdit paste;
    paste.inserted = std::string(kMb, 'p');
    history.Record(std::move(paste), EditKind::Other, true);
    for (int j = 0; j < 30; ++j) history.Record(Replacement(2), EditKind::Other, true);
  }
  EXPECT_LT(HeapInUse() - before, TextEditHistory::kMaxBytes + kMb);
}

}  // namespace
}  // namespace forms
