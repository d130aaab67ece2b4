// Font matching, metrics, styles and sizes.
#include <gtest/gtest.h>

#include <climits>

#include "platform/gdi/text/engine.h"
#include "platform/gdi/text/font_match.h"
#include "tests/gdi/text_fixture.h"

namespace gdi {
namespace {

using texttest::Font;
using texttest::TextCanvas;

struct MatchCase {
  const char* family;
  bool bold;
  bool wantArabic;
  const char* path;
  const char* resolved;
};

TEST(TextFontMatch, ResolvesFamiliesToFiles) {
  const MatchCase cases[] = {
      {"Tahoma", false, false, "/usr/share/wine/fonts/tahoma.ttf", "Tahoma"},
      {"tahoma", false, false, "/usr/share/wine/fonts/tahoma.ttf", "Tahoma"},
      {"Tahoma", true, false, "/usr/share/wine/fonts/tahomabd.ttf", "Tahoma"},
      {"Tahoma", false, true, "/usr/share/wine/fonts/tahoma.ttf", "Tahoma"},
      {"Verdana", false, false, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans"},
      {"Verdana", true, false, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
       "DejaVu Sans"},
      {"", false, false, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVu Sans"},
      // Installed, but without Arabic script: the Arabic charset moves to a family that has it.
      {"DejaVu Serif", false, false, "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
       "DejaVu Serif"},
      {"DejaVu Serif", false, true, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
       "DejaVu Sans"},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(std::string(c.family) + (c.bold ? " bold" : "") + (c.wantArabic ? " arabic" : ""));
    text::FontFile file;
    ASSERT_TRUE(text::MatchFont({c.family, c.bold, false, c.wantArabic}, &file));
    EXPECT_EQ(file.path, c.path);
    EXPECT_EQ(file.family, c.resolved);
  }
}

TEST(TextFontMetrics, Tahoma825PointCell) {
  TextCanvas canvas(10, 10, Font("Tahoma", -11));
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetrics(canvas.dc, &tm));
  EXPECT_EQ(tm.tmHeight, 13);
  EXPECT_EQ(tm.tmAscent, 11);
  EXPECT_EQ(tm.tmDescent, 2);
  EXPECT_EQ(tm.tmInternalLeading, 2);
  EXPECT_GT(tm.tmAveCharWidth, 0);
  EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
}

TEST(TextFontMetrics, HeightForms) {
  struct Case {
    std::int32_t height;
    std::int32_t minCell, maxCell;
  } cases[] = {
      {-11, 13, 13},                                 // character height
      {0, 13, 13},                                   // the default size
      {13, 12, 13},                                  // cell height: never taller than asked
      {40, 38, 40},          {-100000, 1000, 1300},  // capped for rendering
      {INT_MIN, 1000, 1300}, {INT_MAX, 1000, 1300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    TextCanvas canvas(10, 10, Font("Tahoma", c.height));
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(canvas.dc, &tm));
    EXPECT_GE(tm.tmHeight, c.minCell);
    EXPECT_LE(tm.tmHeight, c.maxCell);
  }
}

TEST(TextFontMetrics, SizeBelowOnePixelDrawsNothing) {
  // A cell one pixel high leaves no em at all.
  TextCanvas canvas(60, 20, Font("Tahoma", 1));
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetrics(canvas.dc, &tm));
  EXPECT_EQ(tm.tmHeight, 0);
  RECT r = canvas.Measure("Save", {0, 0, 60, 20}, DT_WORDBREAK);
  EXPECT_EQ(r, (RECT{0, 0, 0, 0}));
  canvas.Draw("Save", {0, 0, 60, 20}, 0);
  EXPECT_EQ(canvas.Ink(), 0);
}

TEST(TextFontStyle, BoldIsWider) {
  // Tahoma has a bold file; the math face has none and is emboldened.
  for (const char* family : {"Tahoma", "DejaVu Sans", "DejaVu Math TeX Gyre"}) {
    SCOPED_TRACE(family);
    TextCanvas regular(200, 20, Font(family, -11, 400));
    TextCanvas bold(200, 20, Font(family, -11, 700));
    SIZE r, b;
    ASSERT_TRUE(GetTextExtentPoint32(regular.dc, "Solve it", &r));
    ASSERT_TRUE(GetTextExtentPoint32(bold.dc, "Solve it", &b));
    EXPECT_GT(b.cx, r.cx);
    regular.Draw("Solve it", {0, 0, 200, 20}, 0);
    bold.Draw("Solve it", {0, 0, 200, 20}, 0);
    EXPECT_GT(bold.Darkness(), regular.Darkness());
  }
}

TEST(TextFontStyle, ItalicIsSlantedWithoutAnItalicFace) {
  LOGFONT lf = Font("Tahoma", -40);
  lf.lfItalic = 1;
  TextCanvas italic(60, 60, lf);
  italic.Draw("l", {10, 0, 60, 60}, DT_NOCLIP);
  const RECT box = italic.InkBox();
  ASSERT_FALSE(IsRectEmpty(&box));
  auto leftmost = [&](int y) {
    for (int x = 0; x < italic.width; ++x)
      if (italic.Inked(x, y)) return x;
    return -1;
  };
  EXPECT_GT(leftmost(box.top + 1), leftmost(box.bottom - 2) + 3);
}

TEST(TextFontStyle, UnderlineFontUnderlinesTheLine) {
  LOGFONT lf = Font("Tahoma");
  lf.lfUnderline = 1;
  TextCanvas underlined(80, 20, lf);
  TextCanvas plain(80, 20, Font("Tahoma"));
  underlined.Draw("Save", {0, 0, 80, 20}, 0);
  plain.Draw("Save", {0, 0, 80, 20}, 0);
  SIZE extent;
  ASSERT_TRUE(GetTextExtentPoint32(plain.dc, "Save", &extent));
  const int row = 12;  // baseline 11, one row below
  EXPECT_EQ(plain.InkIn(0, row, 80, row + 1), 0);
  // The bar spans the whole advance of the text, and nothing past it.
  EXPECT_EQ(underlined.InkIn(0, row, extent.cx, row + 1), extent.cx);
  EXPECT_EQ(underlined.InkIn(extent.cx, row, 80, row + 1), 0);
}

TEST(TextFontStyle, MissingCharactersComeFromTheFallbackFace) {
  // Tahoma has no check mark; DejaVu Sans, at the same em size, draws it.
  TextCanvas tahoma(40, 20, Font("Tahoma"));
  TextCanvas dejavu(40, 20, Font("DejaVu Sans"));
  SIZE t, d;
  ASSERT_TRUE(GetTextExtentPoint32(tahoma.dc, "\u2713", &t));
  ASSERT_TRUE(GetTextExtentPoint32(dejavu.dc, "\u2713", &d));
  EXPECT_EQ(t.cx, d.cx);
  tahoma.Draw("\u2713", {0, 0, 40, 20}, 0);
  dejavu.Draw("\u2713", {0, 0, 40, 20}, 0);
  const RECT a = tahoma.InkBox(), b = dejavu.InkBox();
  EXPECT_EQ(a.right - a.left, b.right - b.left);
  EXPECT_EQ(a.bottom - a.top, b.bottom - b.top);
  EXPECT_EQ(tahoma.Darkness(), dejavu.Darkness());
}

TEST(TextFontStyle, SymbolFontsDrawTheirOwnGlyphsForLetters) {
  // Marlett keeps its window-button glyphs under letter codes ("r" is a cross).
  TextCanvas marlett(40, 20, Font("Marlett"));
  TextCanvas dejavu(40, 20, Font("DejaVu Sans"));
  marlett.Draw("r", {0, 0, 40, 20}, 0);
  dejavu.Draw("r", {0, 0, 40, 20}, 0);
  EXPECT_GT(marlett.Ink(), 0);
  EXPECT_NE(marlett.pixels, dejavu.pixels);
}

TEST(TextFontHandles, BadArgumentsFailQuietly) {
  EXPECT_FALSE(CreateFontIndirect(nullptr));
  LOGFONT lf = Font("Tahoma");
  HFONT font = CreateFontIndirect(&lf);
  ASSERT_TRUE(font);
  EXPECT_TRUE(DeleteObject(font));

  TEXTMETRIC tm;
  SIZE size;
  RECT r{0, 0, 10, 10};
  const HDC stale{12345};
  EXPECT_FALSE(GetTextMetrics(stale, &tm));
  EXPECT_FALSE(GetTextExtentPoint32(stale, "a", &size));
  EXPECT_EQ(DrawText(stale, "a", &r, 0), 0);
  EXPECT_TRUE(GetCaretStops(stale, "a", false).empty());

  TextCanvas canvas(10, 10, Font("Tahoma"));
  EXPECT_FALSE(GetTextMetrics(canvas.dc, nullptr));
  EXPECT_FALSE(GetTextExtentPoint32(canvas.dc, "a", nullptr));
  EXPECT_EQ(DrawText(canvas.dc, "a", nullptr, 0), 0);
}

TEST(TextFontHandles, NewDCUsesTheStockFont) {
  std::vector<std::uint32_t> pixels(100, texttest::kWhite);
  HDC dc = CreateSurfaceDC({pixels.data(), 10, 10, 10});
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetrics(dc, &tm));
  EXPECT_EQ(tm.tmHeight, 13);
  EXPECT_EQ(SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT)), GetStockObject(DEFAULT_GUI_FONT));
  DeleteDC(dc);
}

TEST(TextFontHandles, FontsSurviveACacheFlush) {
  TextCanvas canvas(80, 20, Font("Tahoma"));
  SIZE before, after;
  ASSERT_TRUE(GetTextExtentPoint32(canvas.dc, "Save", &before));
  text::FlushTextCaches();
  ASSERT_TRUE(GetTextExtentPoint32(canvas.dc, "Save", &after));
  EXPECT_EQ(before, after);
}

}  // namespace
}  // namespace gdi
