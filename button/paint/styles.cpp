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
using enum FocusRect;

// Every look's row, by ButtonType; a row that names no trait is face-only.
//
// The focus rectangle keeps clear of the look's frame: nearer the edge for the thin, flat and
// frameless looks (7 to 13), further in past the gloss look's highlight bars (14). Look 2 draws
// it only as the default button; 3 shows the focus by its blue ring, 5 by a box round the
// caption. The shapes cut away what the painters leave outside their rounded or oval faces.
// Look 3 alone shades its light face with a blue-proportional shift, and greys its disabled
// picture; the pressed caption of 4 is light on its dark pressed face; the etched look (5)
// keeps its pressed picture still, and the selection look (9) has a motion of its own.
constexpr std::array<Look, kLookCount> kLooks = [] {
  std::array<Look, kLookCount> rows{};
  rows[TypeOutlinedBevel] = {.focusRect = Always, .shape = CornerPixelsCut};
  rows[TypeClassic3D] = {.focusRect = ByLook, .showsDefault = true};
  rows[TypeWindowsXP] = {.shape = CornersRounded,
                         .captionEffect = FaceLight,
                         .pictureEffect = FaceLight,
                         .disabledPicture = Grey,
                         .faceLightBlueProportional = true,
                         .showsDefault = true};
  rows[TypeCutCornerBevel] = {.shape = CornersRounded,
                              .captionEffect = FaceLight,
                              .pressedCaption = &ButtonPalette::clrLight};
  rows[TypeEtched] = {.shape = TwoCornersCut,
                      .pictureMotion = Still,
                      .disabledPicture = Shadow,
                      .boldWhileDesigning = true};
  rows[TypePlainBevel] = {.focusRect = Always, .disabledPicture = Shadow};
  rows[TypeThin3D] = {.focusInset = 3, .focusRect = Always};
  rows[TypeFlatHotThin] = {.focusInset = 3, .focusRect = Always};
  rows[TypeFlatSelection] = {.focusInset = 3,
                             .focusRect = Always,
                             .captionEffect = SelectLight,
                             .pictureEffect = SelectLight,
                             .pictureMotion = Selection,
                             .disabledPicture = PaleShadow};
  rows[TypeFaceOnly] = {.focusInset = 3};
  rows[TypeTransparent] = {.focusInset = 3, .focusRect = Always, .capturesParent = true};
  rows[TypeFlatHot3D] = {.focusInset = 3, .focusRect = Always};
  rows[TypeOval] = {.focusInset = 3, .shape = Ellipse};
  rows[TypeGlossGradient] = {.focusInset = 5,
                             .focusOffset = 1,
                             .focusRect = Always,
                             .shape = CornerPixelsCut,
                             .captionEffect = FaceLight,
                             .showsDefault = true};
#define VEMO_LOOK_ROW(name, number) rows[number].painters = &k##name##Painters;
  VEMO_BUTTON_LOOKS(VEMO_LOOK_ROW)
#undef VEMO_LOOK_ROW
  return rows;
}();

}  // namespace

const LookPainters kFaceOnlyPainters{};

const Look& LookOf(std::int32_t buttonType) {
  // Every value without a look of its own paints as 0 does.
  if (buttonType < 0 || buttonType >= kLookCount) return kLooks[0];
  return kLooks[static_cast<std::size_t>(buttonType)];
}

namespace {

// What the paint's branch takes of the three a look holds.
template <class T>
T OfBranch(const ButtonPaint& paint, T up, T down, T disabled) {
  return paint.branch == Branch::Up ? up : paint.branch == Branch::Down ? down : disabled;
}

}  // namespace

FaceCover FaceCoverOf(const ButtonPaint& paint) {
  const LookPainters& painters = *LookOf(paint.s.buttonType).painters;
  return OfBranch(paint, painters.upCover, painters.downCover, painters.disabledCover);
}

Painter BranchPainter(const ButtonPaint& paint) {
  const LookPainters& painters = *LookOf(paint.s.buttonType).painters;
  return OfBranch(paint, painters.up, painters.down, painters.disabled);
}

void PaintLook(PaintContext& ctx) {
  const Branch branch = ctx.p.branch;
  if (const Painter paint = BranchPainter(ctx.p)) paint(ctx);
  if (branch != Branch::Disabled && LookOf(ctx.s.buttonType).focusRect == FocusRect::Always) {
    DrawFocus(ctx.dc, ctx.p);
  }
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
