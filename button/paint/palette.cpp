#include "button/paint/palette.h"

#include "button/paint/color.h"
#include "button/paint/styles.h"

namespace vemo {

namespace {

constexpr gdi::COLORREF kRgbMask = 0x00FFFFFF;

gdi::COLORREF Sys(int index) {
  return gdi::GetSysColor(index) & kRgbMask;
}

// A parent colour that could not be read falls back to what the system scheme would use, so a
// missing parent never paints white-on-white (CLR_INVALID masked is white).
gdi::COLORREF ParentOr(gdi::COLORREF color, int sysIndex) {
  return color == gdi::CLR_INVALID ? Sys(sysIndex) : (color & kRgbMask);
}

}  // namespace

gdi::COLORREF Shift(const ButtonState& s, gdi::COLORREF color, std::int32_t amount) {
  return ShiftColor(color, amount, false, s.softBevel);
}

gdi::COLORREF ShiftBlueProportional(const ButtonState& s, gdi::COLORREF color,
                                    std::int32_t amount) {
  return ShiftColor(color, amount, true, s.softBevel);
}

gdi::COLORREF FaceLight(const ButtonState& s, gdi::COLORREF face) {
  return ShiftColor(face, 48, LookOf(s.buttonType).faceLightBlueProportional, s.softBevel);
}

ButtonPalette PaletteOf(const ButtonState& state, std::uint32_t backColor,
                        const std::function<ParentColors()>& parentColors) {
  const auto sh = [&state](gdi::COLORREF c, std::int32_t amount) {
    return Shift(state, c, amount);
  };
  ButtonPalette s;
  // Edges derived from the face, shared by the custom and parent schemes.
  const auto deriveEdges = [&] {
    s.clrShadow = sh(s.clrFace, -64);
    s.clrLight = sh(s.clrFace, 31);
    s.clrHighlight = sh(s.clrFace, 47);
    s.clrDarkShadow = sh(s.clrFace, -192);
  };

  switch (state.colorScheme) {
    case SchemeCustom:
      s.clrFace = TranslateColor(backColor) & kRgbMask;
      s.clrText = TranslateColor(state.foreColor) & kRgbMask;
      s.clrTextOver = TranslateColor(state.foreOver) & kRgbMask;
      deriveEdges();
      s.clrSelect = sh(s.clrFace, -128);
      s.clrSelectLight = s.clrFace;
      break;
    case SchemeClassic:
      s.clrFace = 0xC0C0C0;
      s.clrText = 0x000000;
      s.clrTextOver = 0x000000;
      s.clrShadow = 0x808080;
      s.clrLight = 0xDFDFDF;
      s.clrHighlight = 0xFFFFFF;
      s.clrDarkShadow = 0x000000;
      s.clrSelect = gdi::RGB(0, 0, 128);
      s.clrSelectLight = gdi::RGB(173, 173, 209);
      break;
    case SchemeParent: {
      const ParentColors parent = parentColors ? parentColors() : ParentColors{};
      s.clrFace = ParentOr(parent.back, gdi::COLOR_BTNFACE);
      s.clrText = ParentOr(parent.text, gdi::COLOR_BTNTEXT);
      s.clrTextOver = s.clrText;
      deriveEdges();
      s.clrSelect = Sys(gdi::COLOR_HIGHLIGHT);
      s.clrSelectLight = LightenColor(s.clrSelect, 176);
      break;
    }
    default:  // SchemeSystem, and every value without a scheme of its own
      s.clrFace = Sys(gdi::COLOR_BTNFACE);
      s.clrText = Sys(gdi::COLOR_BTNTEXT);
      s.clrTextOver = Sys(gdi::COLOR_BTNTEXT);
      s.clrShadow = Sys(gdi::COLOR_BTNSHADOW);
      s.clrLight = Sys(gdi::COLOR_3DLIGHT);
      s.clrHighlight = Sys(gdi::COLOR_BTNHIGHLIGHT);
      s.clrDarkShadow = Sys(gdi::COLOR_3DDKSHADOW);
      s.clrSelect = Sys(gdi::COLOR_HIGHLIGHT);
      s.clrSelectLight = LightenColor(s.clrSelect, 176);
      break;
  }
  s.clrMask = TranslateColor(state.maskColor) & kRgbMask;
  s.clrFaceLight = FaceLight(state, s.clrFace);
  return s;
}

void SetColors(ButtonState& s, const std::function<ParentColors()>& parentColors) {
  static_cast<ButtonPalette&>(s) = PaletteOf(s, s.backColor, parentColors);
}

}  // namespace vemo
