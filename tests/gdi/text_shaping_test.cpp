// Shaping output, glyph by glyph: every text the program and the control's users draw keeps its
// faces, glyphs, positions and clusters. The expected layouts are in text_shaping_expected.txt;
// on a difference the whole actual dump is written to text_shaping_actual.txt in the working
// folder, to compare or to take over once a change is meant.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/gdi/text/font_face.h"
#include "platform/gdi/text/itemize.h"
#include "platform/gdi/text/layout.h"
#include "platform/gdi/utf8.h"

namespace gdi {
namespace {

struct FontCase {
  const char* family;
  std::int32_t height;
  std::int32_t weight;
  bool italic;
  std::uint8_t charSet;
};
constexpr FontCase kTahoma{"Tahoma", -11, 400, false, ARABIC_CHARSET};
constexpr FontCase kTahomaBold{"Tahoma", -13, 700, false, ARABIC_CHARSET};
constexpr FontCase kTahomaCell{"Tahoma", 16, 400, false, DEFAULT_CHARSET};
constexpr FontCase kVerdana{"Verdana", -11, 400, false, ANSI_CHARSET};
constexpr FontCase kDejaVu{"DejaVu Sans", -11, 400, false, DEFAULT_CHARSET};
constexpr FontCase kDejaVuBold{"DejaVu Sans", -24, 700, false, DEFAULT_CHARSET};
constexpr FontCase kDejaVuItalic{"DejaVu Sans", -12, 400, true, DEFAULT_CHARSET};
constexpr FontCase kDejaVuBoldItalic{"DejaVu Sans", -12, 700, true, DEFAULT_CHARSET};
constexpr FontCase kMarlett{"Marlett", -13, 400, false, DEFAULT_CHARSET};

constexpr UINT kRtl = DT_SINGLELINE | DT_RTLREADING;
constexpr UINT kLtr = DT_SINGLELINE;
constexpr UINT kWrapRtl = DT_WORDBREAK | DT_RTLREADING | DT_RIGHT;

struct LayoutCase {
  const char* name;
  FontCase font;
  UINT flags;
  const char* text;
  std::int32_t width = 200;
};

const LayoutCase kCases[] = {
    // The calculator's own captions and messages, as its form draws them.
    {"caption-solve", kTahoma, kRtl, "حل معادله"},
    {"caption-solve-key", kTahoma, kRtl, "حل &معادله"},
    {"caption-title", kTahoma, kRtl, "ماشين حساب معادله درجه دوم"},
    {"caption-x2", kTahoma, kRtl, "x2 ضريب"},
    {"caption-x", kTahoma, kRtl, "x ضريب "},
    {"caption-delta", kTahoma, kRtl, "دلتا"},
    {"caption-sqrt-delta", kTahoma, kRtl, "جزر دلتا"},
    {"caption-state", kTahoma, kRtl, "وضعيت"},
    {"caption-close", kTahoma, kRtl, "بستن"},
    {"caption-maximise", kTahoma, kRtl, "بزرگ کردن"},
    {"caption-minimise", kTahoma, kRtl, "کوچک کردن"},
    {"message-done", kTahoma, kRtl, "پايان انجام محاسبات"},
    {"message-no-roots", kTahoma, kRtl, "پايان عمليات بدون نمايش ريشه ها"},
    {"message-negative", kTahoma, kWrapRtl, "دلتا منفي مي باشد و معادله ريشه حقيقي ندارد", 90},
    {"result-number", kVerdana, kLtr, "-1.4142135623730951"},
    {"result-exponent", kVerdana, kLtr, "1.5e-9999"},
    {"latin-key", kVerdana, kLtr, "&Save"},
    {"latin-ab", kTahomaCell, kLtr, "Ab"},
    // Persian as users type it: ZWNJ, marks, Persian digits, a text of one mark.
    {"persian-zwnj", kTahoma, kRtl, "می\u200Cشود کتاب\u200Cها"},
    {"persian-marks", kTahoma, kRtl, "م\u064Fح\u064Eم\u0651\u064Eد"},
    {"persian-digits", kTahoma, kRtl, "۱۲۳٫۴۵ تومان"},
    {"one-mark", kTahoma, kRtl, "\u064E"},
    {"one-zwnj", kTahoma, kLtr, "\u200C"},
    {"mark-first", kTahoma, kLtr, "\u064Ba"},
    // Mixed directions with numbers, brackets and spaces at the ends.
    {"mixed-rtl", kTahoma, kRtl, "معادله (x2 + 3x) = 0 است"},
    {"mixed-ltr", kTahoma, kLtr, "معادله (x2 + 3x) = 0 است"},
    {"brackets-nested", kTahoma, kRtl, "«سلام [abc (۱۲)] دنیا»"},
    {"brackets-unpaired", kTahoma, kRtl, "(a [b) c] سلام)"},
    {"common-first", kTahoma, kRtl, "123 (سلام)"},
    {"common-only", kTahoma, kRtl, " (12) "},
    {"trailing-spaces", kTahoma, kRtl, "سلام abc  "},
    {"latin-in-rtl", kTahoma, kRtl, "Hello, World!"},
    {"persian-in-ltr", kTahoma, kLtr, "abc سلام def"},
    {"digits-ltr", kTahoma, kLtr, "123.45"},
    {"digits-rtl", kTahoma, kRtl, "123.45"},
    {"tab", kTahoma, kLtr, "a\tb"},
    {"tab-rtl", kTahoma, kRtl, "الف\tب"},
    {"empty", kTahoma, kLtr, ""},
    {"paragraphs", kTahoma, DT_RTLREADING, "سطر اول\nline two\r\nسطر سوم"},
    {"key-escaped", kTahoma, kLtr, "a&&b &c"},
    // Every family the program ships, their synthesised styles, and a symbol font.
    {"dejavu", kDejaVu, kLtr, "Hello, World! ÀÉÎ ﬁ office"},
    {"dejavu-bold", kDejaVuBold, kLtr, "Bold Wide 1234"},
    {"dejavu-italic", kDejaVuItalic, kLtr, "Italic fly"},
    {"dejavu-bold-italic", kDejaVuBoldItalic, kLtr, "Both AV Wa"},
    {"dejavu-persian", kDejaVu, kRtl, "حل معادله"},
    {"tahoma-bold", kTahomaBold, kRtl, "حل معادله AVA"},
    {"tahoma-cell", kTahomaCell, kLtr, "Cell height"},
    {"marlett", kMarlett, kLtr, "0r1s"},
    {"combining-latin", kDejaVu, kLtr, "e\u0301 a\u0308"},
    // Characters the face lacks: the fallback family's, and ones no face has.
    {"fallback", kTahoma, kLtr, "x → ∑ ☺ y"},
    {"fallback-rtl", kTahoma, kRtl, "حل → ∑ معادله"},
    {"fallback-hebrew", kTahoma, kRtl, "שלום سلام"},
    {"missing", kTahoma, kLtr, "a中b😀"},
    {"fallback-marks", kTahoma, kLtr, "∑\u0301\u200Cx"},
    {"invalid-utf8", kTahoma, kLtr,
     "a\xFF"
     "b\xE2\x82"},
};

std::string FaceName(const text::SizedFace& face) {
  std::ostringstream name;
  name << std::filesystem::path(face.path).filename().string() << '@' << face.pixelSize;
  if (face.boldStroke != 0) name << "+b" << face.boldStroke;
  if (face.oblique) name << "/i";
  return name.str();
}

std::string Escaped(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

std::string Dump(const LayoutCase& c) {
  const text::FontDesc desc{c.font.family, c.font.height, c.font.weight, c.font.italic,
                            false,         false,         c.font.charSet};
  const text::TextLayout& layout =
      text::GetLayout(*text::ResolveFont(desc), c.text, c.flags, c.width);
  std::ostringstream out;
  out << "# " << c.name << " | " << c.font.family << ' ' << c.font.height << ' ' << c.font.weight
      << (c.font.italic ? " italic" : "") << " | flags " << c.flags << " width " << c.width << " | "
      << Escaped(c.text) << '\n';
  out << "size " << layout.width << 'x' << layout.height << '\n';
  for (const text::LayoutLine& line : layout.lines) {
    out << "line x " << line.x << " width " << line.shaped.width;
    for (const text::Span& s : line.underlines) out << " underline " << s.x0 << '-' << s.x1;
    out << '\n';
    for (const text::ShapedGlyph& g : line.shaped.glyphs) {
      out << "  " << FaceName(*g.face) << " glyph " << g.index << " pen " << g.pen << " d " << g.dx
          << ',' << g.dy << " advance " << g.advance << " cluster " << g.cluster << '\n';
    }
  }
  return out.str();
}

// The expected dump, by case name.
std::map<std::string, std::string> ReadExpected() {
  std::ifstream in(std::filesystem::path(VEMO_SOURCE_DIR) / "tests/gdi/text_shaping_expected.txt");
  std::map<std::string, std::string> blocks;
  std::string line, name;
  while (std::getline(in, line)) {
    if (line.rfind("# ", 0) == 0) name = line.substr(2, line.find(" |", 2) - 2);
    std::string& block = blocks[name];
    block += line;
    block += '\n';
  }
  return blocks;
}

TEST(TextShaping, EveryLayoutKeepsItsGlyphs) {
  const std::map<std::string, std::string> expected = ReadExpected();
  std::string actual;
  bool same = true;
  for (const LayoutCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string dump = Dump(c);
    actual += dump;
    const auto it = expected.find(c.name);
    const bool found = it != expected.end();
    EXPECT_TRUE(found) << "no expected layout";
    if (found) {
      EXPECT_EQ(dump, it->second);
    }
    same = same && found && dump == it->second;
  }
  if (!same) {
    std::ofstream("text_shaping_actual.txt") << actual;
    ADD_FAILURE() << "the whole dump is in "
                  << std::filesystem::absolute("text_shaping_actual.txt");
  }
}

std::vector<std::uint32_t> CodePoints(std::string_view utf8) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < utf8.size();) out.push_back(NextCodePoint(utf8, i));
  return out;
}

TEST(TextShaping, RunsAreCutByLevelAndShownInOrder) {
  const struct {
    const char* text;
    bool rtl;
    const char* runs;  // start+length, r for right to left, left to right as shown
  } cases[] = {
      {"abc", false, "0+3"},
      {"abc", true, "0+3"},
      {"abc سلام", false, "0+4 4+4r"},
      {"سلام abc", true, "5+3 0+5r"},
      // Spaces at the end take the paragraph's level, the right end of a right-to-left line.
      {"سلام abc  ", true, "8+2r 5+3 0+5r"},
      {"س 12 ل", true, "4+2r 2+2 0+2r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string runs;
    for (const text::BidiRun& r : text::VisualRuns(CodePoints(c.text), c.rtl)) {
      if (!runs.empty()) runs += ' ';
      runs += std::to_string(r.start) + '+' + std::to_string(r.length) + (r.rtl ? "r" : "");
    }
    EXPECT_EQ(runs, c.runs);
  }
}

TEST(TextShaping, CommonCharactersTakeTheScriptAroundThem) {
  const struct {
    const char* text;
    const char* scripts;  // per character: A Arabic, L Latin
  } cases[] = {
      {"(abc)", "LLLLL"},
      // A closing bracket takes its opening bracket's script, and hands it on.
      {"ab (سل) د", "LLLLAALLA"},
      {"ab (سل] د", "LLLLAAAAA"},
      {"123 سلام", "AAAAAAAA"},
      {"سلام 12", "AAAAAAA"},
      {"a\u0301 ب\u064E", "LLLAA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string scripts;
    for (hb_script_t s : text::ResolveScripts(CodePoints(c.text))) {
      scripts += s == HB_SCRIPT_ARABIC ? 'A' : s == HB_SCRIPT_LATIN ? 'L' : '?';
    }
    EXPECT_EQ(scripts, c.scripts);
  }
}

}  // namespace
}  // namespace gdi
