#include <gtest/gtest.h>

#include "button/paint/caption.h"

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

}  // namespace
}  // namespace vemo
