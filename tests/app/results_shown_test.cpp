// Results longer than their boxes: the frame shows each from its start, sign and leading digits
// included, as a text the program sets always is; and each result's tooltip gives it whole, with
// its exact form.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "calculator_fixture.h"
#include "platform/forms/input/mouse_router.h"

namespace app_test {
namespace {

struct LongResult {
  const char* a;
  const char* b;
  const char* c;
  const char* box;
  const char* text;  // the whole result
  const char* seen;  // a start of it that fits the box
};

std::ostream& operator<<(std::ostream& os, const LongResult& r) {
  return os << r.a << ", " << r.b << ", " << r.c << ": " << r.box;
}

class ResultShown : public Calculator, public testing::WithParamInterface<LongResult> {
 protected:
  // The box's pixels in the window's frame, a row of columns at a time.
  std::vector<std::vector<std::uint32_t>> Columns(const char* box) {
    const gdi::RECT r = Form().Get<forms::Control>(box).PixelRect();
    const gdi::PixelSurface frame = Form().Frame();
    std::vector<std::vector<std::uint32_t>> columns;
    for (int x = r.left; x < r.right; ++x) {
      std::vector<std::uint32_t>& column = columns.emplace_back();
      for (int y = r.top; y < r.bottom; ++y) column.push_back(frame.pixels[y * frame.stride + x]);
    }
    return columns;
  }
};

TEST_P(ResultShown, FromItsStart) {
  const LongResult& r = GetParam();
  TypeCoefficients(r.a, r.b, r.c);
  Click("VemoXPButton1");
  ASSERT_EQ(Text(r.box), r.text);
  const auto whole = Columns(r.box);
  // The start alone, drawn where a text that fits is drawn: its columns up to the end of its
  // ink are the columns the whole result shows (but the last, where the next glyph may begin).
  auto& box = Form().Get<forms::TextBox>(r.box);
  box.SetText("");
  const auto empty = Columns(r.box);
  box.SetText(r.seen);
  const auto start = Columns(r.box);
  std::size_t inkEnd = 0;
  for (std::size_t x = 0; x < start.size(); ++x) {
    if (start[x] != empty[x]) inkEnd = x + 1;
  }
  ASSERT_GT(inkEnd, 10u);
  for (std::size_t x = 0; x + 1 < inkEnd; ++x) {
    ASSERT_EQ(whole[x], start[x]) << "column " << x << " of " << inkEnd;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResultShown,
    testing::Values(LongResult{"2", "0", "-4", "Text4", "-1.4142135623731", "-1.41421"},
                    LongResult{"2", "0", "-4", "Text5", "1.4142135623731", "1.414213"},
                    LongResult{"1", "1e12", "1e-3", "Text4", "-1000000000000", "-10000000"},
                    LongResult{"1", "1.23456789", "1", "Text8", "-2.47584212498095", "-2.47584"},
                    LongResult{"1", "3", "1", "Text7", "2.23606797749979", "2.236067"}));

TEST_F(Calculator, ResultTooltipsGiveTheExactFormsAlsoOnDisabledBoxes) {
  TypeCoefficients("2", "0", "-4");
  Click("VemoXPButton1");
  const auto tip = [&](const char* name) { return Form().Get<forms::TextBox>(name).ToolTipText(); };
  EXPECT_EQ(tip("Text8"), "delta = 32");
  EXPECT_EQ(tip("Text7"), "\u221Adelta = 4\u221A2 \u2248 5.65685424949238");
  EXPECT_EQ(tip("Text4"), "X1 = \u2212\u221A2 \u2248 -1.4142135623731");
  EXPECT_EQ(tip("Text5"), "X2 = \u221A2 \u2248 1.4142135623731");

  // The disabled X1 box shows its tooltip once the pointer rests on it.
  MoveTo(CentreOf("Text4"));
  const gdi::PixelSurface before = Form().Frame();
  const std::vector<std::uint32_t> resting(before.pixels,
                                           before.pixels + before.stride * before.height);
  Screen().Advance(forms::MouseRouter::kToolTipDelayMs + 50);
  Screen().Process();
  const gdi::PixelSurface after = Form().Frame();
  EXPECT_NE(std::vector<std::uint32_t>(after.pixels, after.pixels + after.stride * after.height),
            resting);

  // An edited result is no longer what the tooltip described.
  Type("Text8", "1");
  EXPECT_EQ(tip("Text8"), "");
  EXPECT_EQ(tip("Text4"), "X1 = \u2212\u221A2 \u2248 -1.4142135623731");
}

}  // namespace
}  // namespace app_test
