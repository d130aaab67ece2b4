// The looks: one row per ButtonType holding everything that differs from look to look, read by
// DrawButton (painters, focus rectangle, whether to ask for the default), Resize (focus inset),
// MakeRegion (window shape), SetColors (the light face), the caption and the pictures (their
// effect colours, how the picture goes with the looks), Show, Refresh and the ButtonType write
// (the parent's pixels, the bold font while designing).
#pragma once

#include <cstddef>
#include <cstdint>

#include "button/button_type.h"
#include "button/paint/paint_context.h"

namespace vemo {

// How much of the face a branch's painter paints over before anything reads it (the caption
// blends over what lies below); DrawButton fills only the rest with clrFace.
enum class FaceCover : std::uint8_t {
  None,
  BelowTopRow,  // every row but the top one: a gradient drawn top to bottom
  Whole,
};

using Painter = void (*)(PaintContext&);

// A look's painter per branch; a null painter draws nothing beyond the face.
struct LookPainters {
  Painter up = nullptr;
  Painter down = nullptr;
  Painter disabled = nullptr;
  FaceCover upCover = FaceCover::None;
  FaceCover downCover = FaceCover::None;
  FaceCover disabledCover = FaceCover::None;
};

// The painters of the looks, each in a file of its own; the face-only look's draw nothing.
#define VEMO_LOOK_PAINTERS(name, number) extern const LookPainters k##name##Painters;
VEMO_BUTTON_LOOKS(VEMO_LOOK_PAINTERS)
#undef VEMO_LOOK_PAINTERS

// The window's shape.
enum class WindowShape : std::uint8_t {
  Rectangle,
  CornerPixelsCut,  // the four corner pixels
  TwoCornersCut,    // bottom-left and top-right pixels; the other two stay square
  CornersRounded,   // three pixels at each corner
  Ellipse,          // the ellipse inscribed in the client area
};

// The colour the shadow and emboss copies of the caption or picture are shaded from.
enum class EffectBase : std::uint8_t {
  Face,                     // clrFace
  FaceLight,                // clrFaceLight
  SelectLightWhileHovered,  // clrSelectLight in the hovered up look (not in the custom scheme)
};

// Who draws the dotted focus rectangle on rcFocus, in the up and pressed looks.
enum class FocusRect : std::uint8_t {
  None,    // nobody: the look shows the focus its own way, or not at all
  Always,  // DrawButton, after the look's painter
  ByLook,  // the look's painter, where its own rule says so
};

// How the picture goes with the up, hovered and pressed looks.
enum class PictureMotion : std::uint8_t {
  Standard,   // PictureOver while hovered and pressed; pressed, moved right and down
  Still,      // the same, but the pressed picture stays where it was
  Selection,  // faded over the face, lifted off a shadow while hovered, pressed where it was;
              // PictureOver is never shown
};

// The picture of the disabled look.
enum class DisabledPicture : std::uint8_t {
  Embossed,    // its dark pixels in the shadow colour over a highlight copy below right
  Grey,        // in grey, moved right and down
  Shadow,      // its dark pixels in the shadow colour
  PaleShadow,  // its dark pixels in the shadow colour 13 lighter
};

struct Look {
  const LookPainters* painters = &kFaceOnlyPainters;
  // rcFocus: the client rectangle inset by `focusInset` on every side, then moved right and down
  // by `focusOffset`.
  std::int32_t focusInset = 4;
  std::int32_t focusOffset = 0;
  FocusRect focusRect = FocusRect::None;
  WindowShape shape = WindowShape::Rectangle;
  EffectBase captionEffect = EffectBase::Face;
  EffectBase pictureEffect = EffectBase::Face;
  PictureMotion pictureMotion = PictureMotion::Standard;
  DisabledPicture disabledPicture = DisabledPicture::Embossed;
  // clrFaceLight shades the face with blue in proportion to itself rather than like the others.
  bool faceLightBlueProportional = false;
  // The caption colour of the pressed look.
  gdi::COLORREF ButtonPalette::*pressedCaption = &ButtonPalette::clrTextOver;
  // The painters show the container's default button their own way, so each paint asks for it.
  bool showsDefault = false;
  // The parent's pixels behind the control are copied when it is shown or refreshed, and when it
  // takes the look while it can paint.
  bool capturesParent = false;
  // Taken while the form is designed, the look makes the font bold.
  bool boldWhileDesigning = false;
};

// The row of `buttonType`; a value outside 0 to kLookCount - 1 gets the row of 0, face-only.
const Look& LookOf(std::int32_t buttonType);

// What the current look's painter covers of the face in the paint's branch.
FaceCover FaceCoverOf(const ButtonPaint& paint);

// The current look's painter for the paint's branch; null where it has none.
Painter BranchPainter(const ButtonPaint& paint);

// The current look's painter for the paint's branch, if it has one, and in the up and pressed
// looks the focus rectangle when the row says DrawButton draws it.
void PaintLook(PaintContext& ctx);

// The frame looks' edges: two rings (outer, then inner colours), or the outer ring alone.
// `inset` 0 puts the outer ring on the outermost pixels, -1 one pixel in.
void Bevel(const PaintContext& ctx, std::int16_t inset, gdi::COLORREF outerTopLeft,
           gdi::COLORREF outerBottomRight, gdi::COLORREF innerTopLeft,
           gdi::COLORREF innerBottomRight);
void Ring(const PaintContext& ctx, std::int16_t inset, gdi::COLORREF topLeft,
          gdi::COLORREF bottomRight);

// The four pixels just inside the cut corners of the rounded looks.
void PaintCorners(const PaintContext& ctx, gdi::COLORREF color);

}  // namespace vemo
