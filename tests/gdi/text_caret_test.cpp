// Caret stops for text boxes: one per grapheme boundary, placed as the line is drawn.
#include <gtest/gtest.h>

#include "tests/gdi/text_fixture.h"

namespace gdi {
namespace {

using texttest::Font;
using texttest::TextCanvas;

std::vector<std::size_t> Offsets(const std::vector<CaretStop>& stops) {
  std::vector<std::size_t> out;
  for (const CaretStop& s : stops) out.push_back(s.offset);
  return out;
}

int Extent(HDC dc, std::string_view s) {
  SIZE size;
  EXPECT_TRUE(GetTextExtentPoint32(dc, s, &size));
  return size.cx;
}

TEST(TextCaret, LatinStopsAdvanceLeftToRight) {
  TextCanvas canvas(10, 10, Font("Tahoma"));
  for (bool rtl : {false, true}) {
    SCOPED_TRACE(rtl);
    std::vector<CaretStop> stops = GetCaretStops(canvas.dc, "Save", rtl);
    ASSERT_EQ(Offsets(stops), (std::vector<std::size_t>{0, 1, 2, 3, 4}));
    for (std::size_t i = 0; i < stops.size(); ++i) {
      EXPECT_EQ(stops[i].x, Extent(canvas.dc, std::string_view("Save").substr(0, i)));
    }
  }
}

TEST(TextCaret, PersianStopsAdvanceRightToLeft) {
  TextCanvas canvas(10, 10, Font("Tahoma"));
  const std::string word = "سلام";
  const int width = Extent(canvas.dc, word);
  for (bool rtl : {false, true}) {
    SCOPED_TRACE(rtl);
    std::vector<CaretStop> stops = GetCaretStops(canvas.dc, word, rtl);
    ASSERT_EQ(Offsets(stops), (std::vector<std::size_t>{0, 2, 4, 6, 8}));
    EXPECT_EQ(stops.front().x, width);
    EXPECT_EQ(stops.back().x, 0);
    for (std::size_t i = 1; i < stops.size(); ++i) EXPECT_LT(stops[i].x, stops[i - 1].x);
  }
}

TEST(TextCaret, MixedDirectionsFollowEachRun) {
  TextCanvas canvas(10, 10, Font("Tahoma"));
  // "ab " then a Persian word: in a left-to-right paragraph the Persian run sits at the right
  // and its stops run leftwards from the line's end.
  const std::string text = "ab سلام";
  std::vector<CaretStop> stops = GetCaretStops(canvas.dc, text, false);
  ASSERT_EQ(Offsets(stops), (std::vector<std::size_t>{0, 1, 2, 3, 5, 7, 9, 11}));
  const int latin = Extent(canvas.dc, "ab "), width = Extent(canvas.dc, text);
  EXPECT_EQ(stops[0].x, 0);
  EXPECT_LT(stops[1].x, stops[2].x);
  EXPECT_EQ(stops[3].x, width);  // before the first Persian letter: its right edge
  for (std::size_t i = 4; i < stops.size(); ++i) EXPECT_LT(stops[i].x, stops[i - 1].x);
  EXPECT_EQ(stops.back().x, latin);
}

TEST(TextCaret, NoStopInsideAGraphemeOrEmptyText) {
  TextCanvas canvas(10, 10, Font("DejaVu Sans"));
  const struct {
    const char* text;
    std::vector<std::size_t> offsets;
  } cases[] = {
      {"", {0}},
      {"e\xCC\x81x", {0, 3, 4}},        // e + combining acute, x
      {"\xD9\x84\xD8\xA7", {0, 2, 4}},  // LAM ALEF: one ligature, two letters
      {"a\xFF"
       "b",
       {0, 1, 2, 3}},                               // an invalid byte is a character of its own
      {"\xD9\x85\xE2\x80\x8C\xD9\x86", {0, 5, 7}},  // MEEM, ZWNJ, NOON
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<CaretStop> stops = GetCaretStops(canvas.dc, c.text, true);
    EXPECT_EQ(Offsets(stops), c.offsets);
    for (std::size_t i = 1; i < stops.size(); ++i) {
      EXPECT_NE(stops[i].x, stops[i - 1].x) << "stop " << i;
    }
  }
}

TEST(TextCaret, AFontTooSmallToDrawPutsEveryStopAtTheStart) {
  TextCanvas canvas(10, 10, Font("Tahoma", 1));
  std::vector<CaretStop> stops = GetCaretStops(canvas.dc, "ab", false);
  ASSERT_EQ(Offsets(stops), (std::vector<std::size_t>{0, 1, 2}));
  for (const CaretStop& s : stops) EXPECT_EQ(s.x, 0);
}

TEST(TextCaret, LongTextsKeepEveryStop) {
  // Near a quarter megabyte: positions must stay exact and the work linear in the length.
  std::string text;
  while (text.size() + 19 < (1u << 18)) text += "Solve the equation ";
  TextCanvas canvas(10, 10, Font("Tahoma"));
  std::vector<CaretStop> stops = GetCaretStops(canvas.dc, text, false);
  ASSERT_EQ(stops.size(), text.size() + 1);
  EXPECT_EQ(stops.back().x, Extent(canvas.dc, text));
  const int period = Extent(canvas.dc, "Solve the equation ");
  EXPECT_EQ(stops[19 * 100].x, 100 * period);  // advances are whole pixels: widths add up

  // Wrapped, every line holds the same words, down to the tallest surface's 32768 pixels.
  RECT r{0, 0, 2 * period, 0};
  DrawText(canvas.dc, text, &r, DT_CALCRECT | DT_WORDBREAK);
  EXPECT_EQ(r.bottom, 13 * (32768 / 13));
  EXPECT_EQ(r.right, Extent(canvas.dc, "Solve the equation Solve the equation"));
}

}  // namespace
}  // namespace gdi
