// DrawText: measuring, wrapping, prefixes, placement, clipping, Persian shaping and direction.
#include <gtest/gtest.h>

#include "platform/gdi/text/font_face.h"
#include "platform/gdi/text/prefix.h"
#include "platform/gdi/text/shaper.h"
#include "tests/gdi/text_fixture.h"

namespace gdi {
namespace {

using texttest::Font;
using texttest::TextCanvas;

constexpr const char* kPersianCaption = "حل معادله";  // "solve the equation"

int Extent(HDC dc, std::string_view s) {
  SIZE size;
  EXPECT_TRUE(GetTextExtentPoint32(dc, s, &size));
  return size.cx;
}

TEST(TextPrefix, StripsMarksAndFindsTheUnderlinedCharacter) {
  constexpr std::size_t none = std::string::npos;
  const struct {
    const char* in;
    const char* shown;
    std::size_t underline;
  } cases[] = {
      {"&Save", "Save", 0},    {"Save && Exit", "Save & Exit", none},
      {"&&&Open", "&Open", 1}, {"File&", "File", none},
      {"&", "", none},         {"a&&b&&c&d", "a&b&cd", 5},
      {"&a&b", "ab", 0},       {"&حل", "حل", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    text::PrefixedText out = text::StripPrefixes(c.in);
    EXPECT_EQ(out.text, c.shown);
    EXPECT_EQ(out.underline, c.underline);
  }
}

TEST(TextPrefix, AccessKeyMeasuresAsItsTextAndUnderlinesOneLetter) {
  TextCanvas withKey(80, 20, Font("Tahoma"));
  TextCanvas plain(80, 20, Font("Tahoma"));
  const RECT box{0, 0, 80, 20};
  EXPECT_EQ(withKey.Measure("&Save", box, DT_WORDBREAK), plain.Measure("Save", box, DT_WORDBREAK));
  withKey.Draw("&Save", box, 0);
  plain.Draw("Save", box, 0);

  const int underlineRow = 12;  // baseline 11, one row below
  const int sWidth = Extent(plain.dc, "S");
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 80; ++x) {
      SCOPED_TRACE(::testing::Message() << "x " << x << " y " << y);
      const bool underS = y == underlineRow && x < sWidth;
      EXPECT_EQ(withKey.At(x, y) != plain.At(x, y), underS);
    }
  }
}

TEST(TextPrefix, DoubledAmpersandShowsOne) {
  TextCanvas prefixed(80, 20, Font("Tahoma"));
  TextCanvas literal(80, 20, Font("Tahoma"));
  prefixed.Draw("a&&b", {0, 0, 80, 20}, 0);
  literal.Draw("a&b", {0, 0, 80, 20}, DT_NOPREFIX);
  EXPECT_EQ(prefixed.pixels, literal.pixels);
  // Without prefix processing both ampersands show.
  EXPECT_GT(literal.Measure("a&&b", {0, 0, 80, 20}, DT_NOPREFIX).right,
            literal.Measure("a&&b", {0, 0, 80, 20}, 0).right);
}

TEST(TextMeasure, WrapsAtTheWidth) {
  TextCanvas canvas(10, 10, Font("Tahoma"));
  const int word1 = Extent(canvas.dc, "Solve"), word2 = Extent(canvas.dc, "equation");
  const int both = Extent(canvas.dc, "Solve equation");
  const struct {
    int width;
    UINT format;
    int right, bottom;
  } cases[] = {
      {200, DT_WORDBREAK, both, 13},                         // fits on one line
      {both, DT_WORDBREAK, both, 13},                        // exactly fits
      {both - 1, DT_WORDBREAK, std::max(word1, word2), 26},  // two lines, height doubles
      {word2, DT_WORDBREAK, word2, 26},
      {both - 1, DT_WORDBREAK | DT_SINGLELINE, both, 13},  // a single line never wraps
      {both - 1, 0, both, 13},                             // nor does text without word breaks
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "width " << c.width << " format " << c.format);
    RECT r = canvas.Measure("Solve equation", {5, 7, 5 + c.width, 100}, c.format);
    EXPECT_EQ(r, (RECT{5, 7, 5 + c.right, 7 + c.bottom}));
  }
}

TEST(TextMeasure, LongWordWidensTheRectangle) {
  TextCanvas canvas(10, 10, Font("Tahoma"));
  const int word = Extent(canvas.dc, "Supercalifragilistic");
  RECT alone = canvas.Measure("Supercalifragilistic", {0, 0, 10, 0}, DT_WORDBREAK);
  EXPECT_EQ(alone, (RECT{0, 0, word, 13}));
  // Among short words it gets a line of its own.
  RECT among = canvas.Measure("a Supercalifragilistic b", {0, 0, 10, 0}, DT_WORDBREAK);
  EXPECT_EQ(among, (RECT{0, 0, word, 39}));
}

TEST(TextMeasure, LineBreaksAndEmptyText) {
  TextCanvas canvas(10, 10, Font("Tahoma"));
  const struct {
    const char* text;
    int lines;
  } cases[] = {{"a\nb", 2}, {"a\r\nb", 2}, {"a\rb", 2}, {"a\n\nb", 3}, {"a\n", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(canvas.Measure(c.text, {0, 0, 100, 0}, DT_WORDBREAK).bottom, 13 * c.lines);
    EXPECT_EQ(canvas.Measure(c.text, {0, 0, 100, 0}, DT_SINGLELINE).bottom, 13);
  }
  EXPECT_EQ(canvas.Measure("", {3, 4, 100, 100}, DT_WORDBREAK), (RECT{3, 4, 3, 4}));
  RECT r{0, 0, 50, 50};
  EXPECT_EQ(DrawText(canvas.dc, "", &r, DT_CENTER), 0);
  EXPECT_EQ(canvas.Ink(), 0);
}

// Lines below the tallest surface (32768 pixels) are not laid out, whether they are paragraphs
// or wrapped words, and what is above them measures as before.
TEST(TextMeasure, LinesBeyondTheTallestSurfaceAreLeftOut) {
  TextCanvas canvas(10, 10, Font("Tahoma"));
  constexpr int kShown = 32768 / 13;
  std::string paragraphs, words;
  for (int i = 0; i < 200000; ++i) paragraphs += "ab\n", words += "ab ";
  for (const std::string& text : {paragraphs, words}) {
    const RECT r = canvas.Measure(text, {0, 0, 12, 0}, DT_WORDBREAK);
    EXPECT_EQ(r.bottom, 13 * kShown);
    EXPECT_EQ(r.right, Extent(canvas.dc, "ab"));
  }
}
TEST(TextMeasure, TabsShowAsSpaces) {
  TextCanvas tab(60, 20, Font("Tahoma"));
  TextCanvas space(60, 20, Font("Tahoma"));
  tab.Draw("a\tb", {0, 0, 60, 20}, 0);
  space.Draw("a b", {0, 0, 60, 20}, 0);
  EXPECT_EQ(tab.pixels, space.pixels);
}

TEST(TextMeasure, CalcRectDrawsNothing) {
  TextCanvas canvas(80, 20, Font("Tahoma"));
  EXPECT_EQ(canvas.Draw("Save", {0, 0, 80, 20}, DT_CALCRECT), 13);
  EXPECT_EQ(canvas.Ink(), 0);
}

TEST(TextMeasure, InvalidUtf8IsDrawnAsReplacementCharacters) {
  TextCanvas canvas(80, 20, Font("Tahoma"));
  RECT bad = canvas.Measure(
      "a\xff\xfe"
      "b",
      {0, 0, 80, 20}, 0);
  RECT good = canvas.Measure(
      "a\xEF\xBF\xBD\xEF\xBF\xBD"
      "b",
      {0, 0, 80, 20}, 0);
  EXPECT_EQ(bad, good);
  canvas.Draw("&\xff", {0, 0, 80, 20}, 0);
  EXPECT_GT(canvas.Ink(), 0);
}

TEST(TextPlacement, AlignmentAndVerticalCentring) {
  // The canvas is wider than the box: ink may pass the advance box by a pixel.
  const RECT box{0, 0, 100, 40};
  TextCanvas reference(110, 40, Font("Tahoma"));
  reference.Draw("Save", box, 0);
  const RECT ref = reference.InkBox();
  const int w = Extent(reference.dc, "Save");
  const struct {
    UINT format;
    int dx, dy;
  } cases[] = {
      {DT_CENTER, (100 - w) / 2, 0},
      {DT_RIGHT, 100 - w, 0},
      {DT_VCENTER, 0, 0},  // without DT_SINGLELINE: not centred vertically
      {DT_VCENTER | DT_WORDBREAK, 0, 0},
      {DT_BOTTOM, 0, 0},
      {DT_VCENTER | DT_SINGLELINE, 0, (40 - 13) / 2},
      {DT_BOTTOM | DT_SINGLELINE, 0, 40 - 13},
      {DT_CENTER | DT_VCENTER | DT_SINGLELINE, (100 - w) / 2, (40 - 13) / 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "format " << c.format);
    TextCanvas canvas(110, 40, Font("Tahoma"));
    canvas.Draw("Save", box, c.format | DT_NOCLIP);
    RECT ink = canvas.InkBox();
    RECT expected = ref;
    OffsetRect(&expected, c.dx, c.dy);
    EXPECT_EQ(ink, expected);
  }
}

TEST(TextPlacement, VerticalPlacementReturnsTheTextBottom) {
  TextCanvas canvas(100, 40, Font("Tahoma"));
  EXPECT_EQ(canvas.Draw("Save", {0, 0, 100, 40}, DT_SINGLELINE | DT_VCENTER), 13 + 13);
  EXPECT_EQ(canvas.Draw("Save", {0, 0, 100, 40}, DT_SINGLELINE | DT_BOTTOM), 40);
  EXPECT_EQ(canvas.Draw("Save", {0, 0, 100, 40}, DT_VCENTER), 13);
}

TEST(TextDraw, FullCoverageIsTheTextColour) {
  // Large enough for stems of full coverage.
  TextCanvas canvas(120, 50, Font("Tahoma", -40));
  SetTextColor(canvas.dc, RGB(200, 10, 30));
  canvas.Draw("Hill", {0, 0, 120, 50}, 0);
  int exact = 0;
  for (std::uint32_t p : canvas.pixels) {
    exact += p == RGB(200, 10, 30);
    // Blended pixels lie between the colour and white, channel by channel.
    EXPECT_GE(GetRValue(p), 200);
    EXPECT_GE(GetGValue(p), 10);
    EXPECT_GE(GetBValue(p), 30);
  }
  EXPECT_GT(exact, 10);  // the stems of H, i, l, l
}

TEST(TextDraw, ClippedToTheClipRegionAndTheRectangle) {
  TextCanvas full(100, 20, Font("Tahoma"));
  full.Draw("Solve equation", {0, 0, 100, 20}, 0);

  TextCanvas clipped(100, 20, Font("Tahoma"));
  HRGN rgn = CreateRectRgn(20, 0, 50, 20);
  SelectClipRgn(clipped.dc, rgn);
  DeleteObject(rgn);
  clipped.Draw("Solve equation", {0, 0, 100, 20}, 0);

  TextCanvas narrow(100, 20, Font("Tahoma"));
  narrow.Draw("Solve equation", {0, 0, 30, 20}, 0);
  TextCanvas noclip(100, 20, Font("Tahoma"));
  noclip.Draw("Solve equation", {0, 0, 30, 20}, DT_NOCLIP);

  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 100; ++x) {
      SCOPED_TRACE(::testing::Message() << "x " << x << " y " << y);
      EXPECT_EQ(clipped.At(x, y), x >= 20 && x < 50 ? full.At(x, y) : texttest::kWhite);
      EXPECT_EQ(narrow.At(x, y), x < 30 ? full.At(x, y) : texttest::kWhite);
      EXPECT_EQ(noclip.At(x, y), full.At(x, y));
    }
  }
}

TEST(TextDraw, ViewportOriginAndSurfaceEdges) {
  TextCanvas reference(100, 30, Font("Tahoma"));
  reference.Draw("Save", {0, 0, 100, 30}, 0);
  TextCanvas moved(100, 30, Font("Tahoma"));
  SetViewportOrgEx(moved.dc, 10, 5, nullptr);
  moved.Draw("Save", {0, 0, 100, 30}, 0);
  RECT expected = reference.InkBox();
  OffsetRect(&expected, 10, 5);
  EXPECT_EQ(moved.InkBox(), expected);

  // Partly or wholly off the surface: only what lands on it is drawn.
  TextCanvas edge(100, 30, Font("Tahoma"));
  edge.Draw("Save", {-10, -6, 100, 30}, DT_NOCLIP);
  EXPECT_GT(edge.Ink(), 0);
  edge.Clear();
  edge.Draw("Save", {INT32_MAX - 5, INT32_MAX - 5, INT32_MAX, INT32_MAX}, DT_NOCLIP);
  edge.Draw("Save", {INT32_MIN, INT32_MIN, INT32_MIN + 5, INT32_MIN + 5}, DT_CENTER | DT_NOCLIP);
  EXPECT_EQ(edge.Ink(), 0);
}

TEST(TextPersian, JoinedLettersAreNarrowerThanLettersApart) {
  TextCanvas canvas(10, 10, Font("Tahoma"));
  const std::string word = "معادله";
  int apart = 0;
  for (std::size_t i = 0; i < word.size(); i += 2) apart += Extent(canvas.dc, word.substr(i, 2));
  EXPECT_LT(Extent(canvas.dc, word), apart);
}

TEST(TextPersian, RunsRightToLeft) {
  // Shaped in either paragraph direction, the first letter of the word sits at the right end.
  text::FontDesc desc;
  desc.family = "Tahoma";
  desc.height = -11;
  const text::Font& font = *text::ResolveFont(desc);
  for (bool rtl : {false, true}) {
    SCOPED_TRACE(rtl);
    text::ShapedLine line = text::ShapeLine(font, kPersianCaption, rtl);
    ASSERT_FALSE(line.glyphs.empty());
    EXPECT_EQ(line.glyphs.back().cluster, 0u);
    EXPECT_GT(line.glyphs.front().cluster, line.glyphs.back().cluster);
  }

  // In pixels: the caption's right end holds the ink of its first letter, HAH.
  TextCanvas caption(80, 20, Font("Tahoma"));
  caption.Draw(kPersianCaption, {0, 0, 80, 20}, 0);
  TextCanvas hah(80, 20, Font("Tahoma"));
  const int w = caption.InkBox().right;
  const int hw = Extent(hah.dc, "ح");
  hah.Draw("حـ", {w - hw, 0, 80, 20}, DT_NOCLIP);  // the initial (joining) form
  EXPECT_GT(caption.InkIn(w - hw, 0, w, 20), 0);
  EXPECT_EQ(caption.InkIn(w - 2, 0, w, 20) > 0, hah.InkIn(w - 2, 0, w, 20) > 0);
}

TEST(TextPersian, RtlReadingOrdersRunsFromTheRight) {
  // Right to left, "ab" comes first and so sits at the right: the line looks like the reversed
  // text laid out left to right.
  TextCanvas rtl(100, 20, Font("Tahoma"));
  TextCanvas ltr(100, 20, Font("Tahoma"));
  rtl.Draw("ab سلام", {0, 0, 100, 20}, DT_RTLREADING);
  ltr.Draw("سلام ab", {0, 0, 100, 20}, 0);
  EXPECT_EQ(rtl.pixels, ltr.pixels);
  TextCanvas plain(100, 20, Font("Tahoma"));
  plain.Draw("ab سلام", {0, 0, 100, 20}, 0);
  EXPECT_NE(plain.pixels, rtl.pixels);
}

TEST(TextPersian, CaptionMeasuresAndDrawsInAButton) {
  TextCanvas canvas(97, 25, Font("Tahoma"));
  RECT r = canvas.Measure(kPersianCaption, {1, 1, 95, 22}, DT_WORDBREAK);
  EXPECT_EQ(r.bottom - r.top, 13);
  EXPECT_GT(r.right - r.left, 30);
  EXPECT_LT(r.right - r.left, 94);
  canvas.Draw(kPersianCaption, r, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
  RECT ink = canvas.InkBox();
  EXPECT_GE(ink.left, r.left);
  EXPECT_LE(ink.right, r.right);
  EXPECT_GT(canvas.Ink(), 40);
}

TEST(TextPersian, ArabicCharsetFallsBackToAFaceWithTheScript) {
  LOGFONT lf = Font("DejaVu Serif");
  lf.lfCharSet = ARABIC_CHARSET;
  TextCanvas arabic(80, 20, lf);
  TextCanvas sans(80, 20, Font("DejaVu Sans"));
  arabic.Draw(kPersianCaption, {0, 0, 80, 20}, 0);
  sans.Draw(kPersianCaption, {0, 0, 80, 20}, 0);
  EXPECT_EQ(arabic.pixels, sans.pixels);
  // Without the charset the serif face still borrows the letters it lacks.
  TextCanvas serif(80, 20, Font("DejaVu Serif"));
  serif.Draw(kPersianCaption, {0, 0, 80, 20}, 0);
  EXPECT_EQ(serif.pixels, sans.pixels);
}

}  // namespace
}  // namespace gdi
