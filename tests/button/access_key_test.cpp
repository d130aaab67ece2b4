#include <gtest/gtest.h>

#include "button/paint/caption.h"
#include "tests/button/button_fixture.h"

namespace vemo {
namespace {

TEST(AccessKeyOf, OnlyTheTwoPlacesItLooks) {
  const struct {
    const char* caption;
    const char* key;
  } cases[] = {
      {"&Save", "s"}, {"Save && Exit", ""}, {"&&&Open", "o"}, {"File&", ""},
      {"&", ""},      {"a&&b&&c&d", ""},    {"&&", ""},       {"&&x&", ""},
      {"No key", ""}, {"E&xit", "x"},       {"&&a&B", "b"},   {"x&\xd8\xad", "\xd8\xad"},
  };
  for (const auto& c : cases) EXPECT_EQ(AccessKeyOf(c.caption), c.key) << c.caption;
}

// What a screen reader calls the button, and the key its click is bound to.
TEST(PlainCaption, LeavesOutTheMarkAndReadsADoubledOneOnce) {
  const struct {
    const char* caption;
    const char* plain;
  } cases[] = {
      {"&Save", "Save"},    {"Save && Exit", "Save & Exit"},
      {"&&&Open", "&Open"}, {"File&", "File&"},
      {"E&xit", "Exit"},    {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainCaption(c.caption), c.plain) << c.caption;
}

class AccessKeyTest : public test::ButtonFixture {};

TEST_F(AccessKeyTest, AReaderHearsTheNameAndTheKeyOfTheClick) {
  VemoXPButton& b = Host();
  const struct {
    std::string caption, accessibleName, name, binding;
  } cases[] = {
      {"&Save", "", "Save", "<Alt>s"},
      {"X", "Ø¨Ø³ØªÙ", "Ø¨Ø³ØªÙ", ""},
      {"E&xit", "Leave", "Leave", "<Alt>x"},
  };
  for (const auto& c : cases) {
    b.SetCaption(c.caption);
    b.SetAccessibleName(c.accessibleName);
    EXPECT_EQ(b.AccessName(), c.name) << c.caption;
    ASSERT_EQ(b.AccessActions().size(), 1u);
    EXPECT_EQ(b.AccessActions()[0].keyBinding, c.binding) << c.caption;
  }
}

TEST_F(AccessKeyTest, TheCaptionsKeyClicksAlsoBeyondAscii) {
  VemoXPButton& b = Host();
  const struct {
    std::string caption, typed;
  } cases[] = {
      {"&\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", "\xD8\xB3"},  // Persian: the letter seen
      {"&\xD0\x94\xD0\xBE\xD0\xBC", "\xD0\xB4"},          // Cyrillic: capital De, typed small
  };
  for (const auto& c : cases) {
    b.SetCaption(c.caption);
    TakeLog();
    forms::InputEvent typed;
    typed.type = forms::InputEvent::Type::Text;
    typed.text = c.typed;
    session_.Screen().PushEvent(typed);
    session_.Screen().Process();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"Click"}) << c.caption;
  }
}

}  // namespace
}  // namespace vemo
