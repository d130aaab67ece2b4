// The one UTF-8 decoder: strict, one U+FFFD per invalid byte, and the code point walks built on it.
#include "platform/gdi/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace gdi {
namespace {

TEST(Utf8Test, DecodesStrictly) {
  const struct {
    const char* what;
    std::string bytes;
    std::vector<char32_t> decoded;
  } cases[] = {
      {"ASCII", "a", {U'a'}},
      {"two bytes", "\xD8\xB3", {0x633}},
      {"three bytes", "\xE2\x82\xAC", {0x20AC}},
      {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
      {"last code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
      {"overlong two bytes", "\xC0\x80", {kReplacement, kReplacement}},
      {"overlong three bytes", "\xE0\x80\xAF", {kReplacement, kReplacement, kReplacement}},
      {"overlong four bytes",
       "\xF0\x8F\xBF\xBF",
       {kReplacement, kReplacement, kReplacement, kReplacement}},
      {"surrogate", "\xED\xA0\x80", {kReplacement, kReplacement, kReplacement}},
      {"past U+10FFFF",
       "\xF4\x90\x80\x80",
       {kReplacement, kReplacement, kReplacement, kReplacement}},
      {"cut short", "\xE2\x82", {kReplacement, kReplacement}},
      {"stray continuation",
       "\x80"
       "a",
       {kReplacement, U'a'}},
      {"lead without continuation",
       "\xD8"
       "a",
       {kReplacement, U'a'}},
      {"no lead byte", "\xFF", {kReplacement}},
  };
  for (const auto& c : cases) {
    std::vector<char32_t> decoded;
    for (std::size_t i = 0; i < c.bytes.size();) decoded.push_back(NextCodePoint(c.bytes, i));
    EXPECT_EQ(decoded, c.decoded) << c.what;
    EXPECT_EQ(CodePointCount(c.bytes), c.decoded.size()) << c.what;
    const bool valid =
        std::find(c.decoded.begin(), c.decoded.end(), kReplacement) == c.decoded.end();
    EXPECT_EQ(IsValidUtf8(c.bytes), valid) << c.what;
  }
}

TEST(Utf8Test, SanitizeKeepsOffsetsToTheOriginal) {
  std::vector<std::size_t> offsets;
  EXPECT_EQ(SanitizeUtf8("a\xC0"
                         "b",
                         &offsets),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(offsets, (std::vector<std::size_t>{0, 1, 1, 1, 2, 3}));
}

TEST(Utf8Test, CodePointWalks) {
  // "a", the Persian letter seen (2 bytes), an invalid byte, the euro sign (3 bytes).
  const std::string text = "a\xD8\xB3\xFF\xE2\x82\xAC";
  const std::vector<bool> starts = {true, true, false, true, true, false, false, true};
  for (std::size_t pos = 0; pos <= text.size(); ++pos) {
    EXPECT_EQ(IsCodePointStart(text, pos), starts[pos]) << pos;
  }
  EXPECT_EQ(PreviousCodePoint(text, 7), 4u);
  EXPECT_EQ(PreviousCodePoint(text, 4), 3u) << "the invalid byte stands alone";
  EXPECT_EQ(PreviousCodePoint(text, 3), 1u);
  EXPECT_EQ(PreviousCodePoint(text, 1), 0u);
  EXPECT_EQ(PreviousCodePoint(text, 0), 0u);
  EXPECT_EQ(FirstCodePoints(text, 2), "a\xD8\xB3");
  EXPECT_EQ(FirstCodePoints(text, 3), "a\xD8\xB3\xFF");
  EXPECT_EQ(FirstCodePoints(text, 9), text);
  EXPECT_TRUE(IsCodePointStart("\xC0\x80", 1)) << "an overlong lead covers nothing";
}

}  // namespace
}  // namespace gdi
