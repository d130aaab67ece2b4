#include <gtest/gtest.h>

#include "button/paint/color.h"
#include "button/paint/palette.h"
#include "platform/gdi/gdi.h"

namespace vemo {
namespace {

struct ShiftCase {
  gdi::COLORREF color;
  std::int32_t amount;
  bool blueProportional;
  bool softBevel;
  gdi::COLORREF expected;
};

TEST(ShiftColor, Table) {
  const ShiftCase cases[] = {
      {0xC0C0C0, -64, false, false, 0x808080},
      {0xC0C0C0, -64, false, true, 0xA0A0A0},  // soft bevel halves the amount
      {0x0000FF, 31, false, false, 0x1F1FFF},  // red clamps at 255
      {0x640000, 48, true, false, 0x7D3030},   // blue 100 + 100 * 48 / 192
      {0x640000, 48, false, false, 0x943030},
      {0xFF0000, 48, true, false, 0xFF3030},   // blue clamps
      {0xFFFFFF, -64, true, false, 0xAABFBF},  // blue 255 - 85
      {0xFFFFFF, -192, false, false, 0x3F3F3F},
      {0x123456, -1, false, true, 0x123456},  // -1 halves to 0: unchanged, unclamped
      {0x123456, 31, false, true, 0x214365},  // 31 halves to 15
      {0x000000, -5, false, false, 0x000000},
  };
  for (const ShiftCase& c : cases) {
    EXPECT_EQ(ShiftColor(c.color, c.amount, c.blueProportional, c.softBevel), c.expected)
        << std::hex << c.color << " " << std::dec << c.amount;
  }
}

TEST(LightenColor, Table) {
  EXPECT_EQ(LightenColor(0x000000, 176), 0xB0B0B0u);
  EXPECT_EQ(LightenColor(0xFFFFFF, 176), 0xFFFFFFu);
  EXPECT_EQ(LightenColor(0x800000, 176), 0xD7B0B0u);
  EXPECT_EQ(LightenColor(0x123456, 0), 0x123456u);
  EXPECT_EQ(LightenColor(0x123456, 255), 0xFFFFFFu);
}

TEST(TranslateColor, PlainSystemAndInvalid) {
  gdi::ResetSysColors();
  EXPECT_EQ(TranslateColor(0x123456), 0x123456u);
  EXPECT_EQ(TranslateColor(0x8000000F), gdi::GetSysColor(gdi::COLOR_BTNFACE));
  EXPECT_EQ(TranslateColor(0x8000FFFF), 0u);  // no such system colour: black
}

class PaletteTest : public ::testing::Test {
 protected:
  void SetUp() override { gdi::ResetSysColors(); }
  void TearDown() override { gdi::ResetSysColors(); }

  static ButtonState State(std::int32_t scheme) {
    ButtonState s;
    s.colorScheme = scheme;
    s.buttonType = 3;
    s.maskColor = 0xC0C0C0;
    return s;
  }
  static void ExpectSystemPalette(const ButtonState& s) {
    EXPECT_EQ(s.clrFace, gdi::RGB(236, 233, 216));
    EXPECT_EQ(s.clrText, 0u);
    EXPECT_EQ(s.clrTextOver, 0u);
    EXPECT_EQ(s.clrShadow, gdi::RGB(172, 168, 153));
    EXPECT_EQ(s.clrLight, gdi::RGB(241, 239, 226));
    EXPECT_EQ(s.clrHighlight, gdi::RGB(255, 255, 255));
    EXPECT_EQ(s.clrDarkShadow, gdi::RGB(113, 111, 100));
    EXPECT_EQ(s.clrSelect, gdi::RGB(49, 106, 197));
    EXPECT_EQ(s.clrSelectLight, gdi::RGB(191, 208, 237));  // the highlight, lightened by 176
    EXPECT_EQ(s.clrMask, 0xC0C0C0u);
  }
};

TEST_F(PaletteTest, SchemesWithoutOwnRulesAreTheSystemScheme) {
  for (const std::int32_t scheme : {1, 0, 5, -1}) {
    SCOPED_TRACE(scheme);
    ButtonState s = State(scheme);
    SetColors(s, nullptr);
    ExpectSystemPalette(s);
    EXPECT_EQ(s.clrFaceLight, 0xFFFFFFu);  // the face 48 lighter, blue in proportion: white
  }
}

TEST_F(PaletteTest, CustomDerivesEdgesFromTheFace) {
  for (const std::int32_t type : {3, 0, 7}) {
    ButtonState s = State(SchemeCustom);
    s.buttonType = type;
    s.backColor = 0xC0C0C0;
    s.foreColor = 0x0000FF;
    s.foreOver = 0xFF0000;
    SetColors(s, nullptr);
    EXPECT_EQ(s.clrFace, 0xC0C0C0u);
    EXPECT_EQ(s.clrText, 0x0000FFu);
    EXPECT_EQ(s.clrTextOver, 0xFF0000u);
    EXPECT_EQ(s.clrShadow, 0x808080u);
    EXPECT_EQ(s.clrLight, 0xDFDFDFu);
    EXPECT_EQ(s.clrHighlight, 0xEFEFEFu);
    EXPECT_EQ(s.clrDarkShadow, 0x000000u);
    EXPECT_EQ(s.clrSelect, 0x404040u);
    EXPECT_EQ(s.clrSelectLight, 0xC0C0C0u);
    EXPECT_EQ(s.clrFaceLight, 0xF0F0F0u) << type;  // grey: the blue rule gives the same
  }
}

TEST_F(PaletteTest, CustomFaceFromASystemColourReference) {
  ButtonState custom = State(SchemeCustom);
  custom.backColor = 0x8000000F;
  SetColors(custom, nullptr);
  EXPECT_EQ(custom.clrFace, gdi::GetSysColor(gdi::COLOR_BTNFACE));
}

TEST_F(PaletteTest, CustomColoursAreMaskedTo24Bits) {
  ButtonState s = State(SchemeCustom);
  s.backColor = 0x00C0C0C0;
  s.maskColor = 0x8000FFFF;  // untranslatable: black
  SetColors(s, nullptr);
  EXPECT_EQ(s.clrMask, 0u);
  EXPECT_EQ(s.clrFace >> 24, 0u);
}

TEST_F(PaletteTest, ClassicIsFixedAndSoftBevelOnlyTouchesTheFaceLight) {
  ButtonState s = State(SchemeClassic);
  s.softBevel = true;
  SetColors(s, nullptr);
  EXPECT_EQ(s.clrFace, 0xC0C0C0u);
  EXPECT_EQ(s.clrShadow, 0x808080u);
  EXPECT_EQ(s.clrLight, 0xDFDFDFu);
  EXPECT_EQ(s.clrHighlight, 0xFFFFFFu);
  EXPECT_EQ(s.clrDarkShadow, 0u);
  EXPECT_EQ(s.clrSelect, 0x800000u);
  EXPECT_EQ(s.clrSelectLight, 0xD1ADADu);
  EXPECT_EQ(s.clrFaceLight, 0xD8D8D8u);
}

TEST_F(PaletteTest, ParentSchemeUsesTheParentAndFallsBackPerColour) {
  ButtonState s = State(SchemeParent);
  SetColors(s, [] { return ParentColors{0x336699, 0x0000FF}; });
  EXPECT_EQ(s.clrFace, 0x336699u);
  EXPECT_EQ(s.clrText, 0x0000FFu);
  EXPECT_EQ(s.clrTextOver, 0x0000FFu);
  EXPECT_EQ(s.clrShadow, 0x002659u);  // the parent's colour, 64 darker
  EXPECT_EQ(s.clrSelect, gdi::RGB(49, 106, 197));

  SetColors(s, [] { return ParentColors{gdi::CLR_INVALID, 0x00FF00}; });
  EXPECT_EQ(s.clrFace, gdi::GetSysColor(gdi::COLOR_BTNFACE));
  EXPECT_EQ(s.clrText, 0x00FF00u);
  SetColors(s, [] { return ParentColors{}; });
  EXPECT_EQ(s.clrText, gdi::GetSysColor(gdi::COLOR_BTNTEXT));
}

TEST_F(PaletteTest, SystemColourChangesReachTheNextRecompute) {
  ButtonState s = State(SchemeSystem);
  gdi::SetSysColor(gdi::COLOR_BTNFACE, 0x112233);
  SetColors(s, nullptr);
  EXPECT_EQ(s.clrFace, 0x112233u);
}

}  // namespace
}  // namespace vemo
