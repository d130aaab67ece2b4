// Words over long runs of the marks a pasted number carries: a run between two digits belongs to
// the number, a run after anything else does not, and a point between digits joins them across
// marks. (The everyday cases are the text box's keyboard table.)
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/forms/text_box/text_words.h"

namespace forms {
namespace {

std::string Marks(int n) {
  std::string marks;
  for (int i = 0; i < n; ++i) marks += "\u200F";  // three bytes each
  return marks;
}

std::string Cat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

TEST(TextWords, RunsOfMarksBelongToTheNumberTheyStandIn) {
  const struct {
    std::string text;
    std::size_t offset;
    std::pair<std::size_t, std::size_t> around;  // what a double click at offset selects
    std::size_t previousStart, nextEnd;          // Ctrl+Left and Ctrl+Right from offset
  } cases[] = {
      {Cat({"1", Marks(1000), "2"}), 1501, {0, 3002}, 0, 3002},
      {Cat({"a", Marks(1000), " b"}), 1501, {1, 3002}, 0, 3003},
      // the point has digits on both sides across the marks; a mark beside it has the point
      {Cat({"1", Marks(500), ".", Marks(500), "2"}), 1501, {1501, 1502}, 0, 1502},
      {Cat({"1", Marks(500), ".", Marks(500), "x"}), 1501, {1, 3002}, 0, 3003},
      {Cat({"1", Marks(2), "..", Marks(2), "2"}), 7, {1, 15}, 0, 16},
      {"ab cd", 2, {0, 2}, 0, 5},
      {"ab\u06F1", 3, {0, 4}, 0, 4},  // inside a character: taken from its end
      {"", 0, {0, 0}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text.size() << " bytes, at " << c.offset);
    EXPECT_EQ(WordAround(c.text, c.offset), c.around);
    EXPECT_EQ(PreviousWordStart(c.text, c.offset), c.previousStart);
    EXPECT_EQ(NextWordEnd(c.text, c.offset), c.nextEnd);
  }
}

}  // namespace
}  // namespace forms
