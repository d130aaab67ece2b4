#include "button/paint/styles.h"

#include <array>

#include "button/paint/primitives.h"

namespace vemo {

namespace {

using enum WindowShape;
using enum EffectBase;
constexpr EffectBase SelectLight = EffectBase::SelectLightWhileHovered;
using enum PictureMotion;
using enum DisabledPicture;
constexpr gdi::COLORREF ButtonPalette::*kTextOver = &ButtonPalette::clrTextOver;
constexpr gdi::COLORREF ButtonPalette::*kLight = &ButtonPalette::clrLight;
using enum FocusRect;

// The face-only look: what every ButtonType without a look of its own paints.
constexpr Look kFaceOnly{};

// ButtonType runs 0..14; any other value has no look.
constexpr std::size_t kLookCount = 15;

const std::array<Look, kLookCount>& Looks() {
  // Built on first use: the painters live in other files, so they are not known here at compile
  // time. The deduced size makes a missing or extra row a compile error.
  //
  // The focus rectangle keeps clear of the look's frame: nearer the edge for the thin, flat and
  // frameless looks (7 to 13), further in past the gloss look's highlight bars (14). Look 2 draws
  // it only as the default button; 3 shows the focus by its blue ring, 5 by a box round the
  // caption. The shapes cut away what the painters leave outside their rounded or oval faces.
  // Look 3 alone shades its light face with a blue-proportional shift, and greys its disabled
  // picture; the pressed caption of 4 is light on its dark pressed face; the etched look (5)
  // keeps its pressed picture still, and the selection look (9) has a motion of its own.
  // clang-format off
  static const auto table = std::to_array<Look>({
      //       painters                 focus rectangle:  window shape
      //                                inset, offset, who
      //         effect base: caption, picture; the picture's motion, disabled look;
      //         the light face blue-proportional; the pressed caption colour; shows default
      /*  0 */ {{},                      4, 0, None,   Rectangle,
                 Face,        Face,        Standard,  Embossed,   false, kTextOver, false},
      /*  1 */ {kOutlinedBevelPainters,  4, 0, Always, CornerPixelsCut,
                 Face,        Face,        Standard,  Embossed,   false, kTextOver, false},
      /*  2 */ {kClassic3DPainters,      4, 0, ByLook, Rectangle,
                 Face,        Face,        Standard,  Embossed,   false, kTextOver, true},
      /*  3 */ {kWindowsXPPainters,      4, 0, None,   CornersRounded,
                 FaceLight,   FaceLight,   Standard,  Grey,       true,  kTextOver, true},
      /*  4 */ {kCutCornerBevelPainters, 4, 0, None,   CornersRounded,
                 FaceLight,   Face,        Standard,  Embossed,   false, kLight, false},
      /*  5 */ {kEtchedPainters,         4, 0, None,   TwoCornersCut,
                 Face,        Face,        Still,     Shadow,     false, kTextOver, false},
      /*  6 */ {kPlainBevelPainters,     4, 0, Always, Rectangle,
                 Face,        Face,        Standard,  Shadow,     false, kTextOver, false},
      /*  7 */ {kThin3DPainters,         3, 0, Always, Rectangle,
                 Face,        Face,        Standard,  Embossed,   false, kTextOver, false},
      /*  8 */ {kFlatHotThinPainters,    3, 0, Always, Rectangle,
                 Face,        Face,        Standard,  Embossed,   false, kTextOver, false},
      /*  9 */ {kFlatSelectionPainters,  3, 0, Always, Rectangle,
                 SelectLight, SelectLight, Selection, PaleShadow, false, kTextOver, false},
      /* 10 */ {{},                      3, 0, None,   Rectangle,
                 Face,        Face,        Standard,  Embossed,   false, kTextOver, false},
      /* 11 */ {kTransparentPainters,    3, 0, Always, Rectangle,
                 Face,        Face,        Standard,  Embossed,   false, kTextOver, false},
      /* 12 */ {kFlatHot3DPainters,      3, 0, Always, Rectangle,
                 Face,        Face,        Standard,  Embossed,   false, kTextOver, false},
      /* 13 */ {kOvalPainters,           3, 0, None,   Ellipse,
                 Face,        Face,        Standard,  Embossed,   false, kTextOver, false},
      /* 14 */ {kGlossGradientPainters,  5, 1, Always, CornerPixelsCut,
                 FaceLight,   Face,        Standard,  Embossed,   false, kTextOver, true},
  });
  // clang-format on
  static_assert(std::tuple_size_v<decltype(table)> == kLookCount, "one row per ButtonType");
  return table;
}

}  // namespace

const Look& LookOf(std::int32_t buttonType) {
  if (buttonType < 0 || static_cast<std::size_t>(buttonType) >= kLookCount) return kFaceOnly;
  return Looks()[static_cast<std::size_t>(buttonType)];
}

void PaintLook(PaintContext& ctx) {
  const Branch branch = ctx.p.branch;
  const Look& look = LookOf(ctx.s.buttonType);
  void (*const paint)(PaintContext&) = branch == Branch::Up     ? look.painters.up
                                       : branch == Branch::Down ? look.painters.down
                                                                : look.painters.disabled;
  if (paint) paint(ctx);
  if (branch != Branch::Disabled && look.focusRect == FocusRect::Always) DrawFocus(ctx.dc, ctx.p);
}

void Bevel(const PaintContext& ctx, std::int16_t inset, gdi::COLORREF outerTopLeft,
           gdi::COLORREF outerBottomRight, gdi::COLORREF innerTopLeft,
           gdi::COLORREF innerBottomRight) {
  DrawFrame(ctx.dc, ctx.W(), ctx.H(), outerTopLeft, outerBottomRight, innerTopLeft,
            innerBottomRight, inset, false);
}

void Ring(const PaintContext& ctx, std::int16_t inset, gdi::COLORREF topLeft,
          gdi::COLORREF bottomRight) {
  DrawFrame(ctx.dc, ctx.W(), ctx.H(), topLeft, bottomRight, 0, 0, inset, true);
}

void PaintCorners(const PaintContext& ctx, gdi::COLORREF color) {
  const std::int32_t w = ctx.W(), h = ctx.H();
  PutPixel(ctx.dc, 1, 1, color);
  PutPixel(ctx.dc, 1, h - 2, color);
  PutPixel(ctx.dc, w - 2, 1, color);
  PutPixel(ctx.dc, w - 2, h - 2, color);
}

}  // namespace vemo
