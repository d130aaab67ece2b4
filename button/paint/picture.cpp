#include "button/paint/picture.h"

#include "button/paint/caption.h"
#include "button/paint/palette.h"
#include "button/paint/picture_paint.h"
#include "button/paint/styles.h"

namespace vemo {

namespace {

void Paint(gdi::HDC dc, const ButtonState& s, const forms::Picture& picture, std::int32_t x,
           std::int32_t y, const PictureLook& look = {}) {
  PaintPicture(dc, x, y, s.picW, s.picH, picture, s.clrMask, s.useMaskColor, look, s.ctlWidth,
               s.ctlHeight);
}

PictureLook Silhouette(gdi::COLORREF color, bool darkOnly = false) {
  PictureLook look;
  look.fill = color;
  look.darkOnly = darkOnly;
  return look;
}

// The shadow or emboss silhouettes that SpecialEffect asks for, shifted by `offset`.
void DrawPictureEffect(gdi::HDC dc, const ButtonState& s, std::int32_t offset,
                       const forms::Picture& picture) {
  if (s.specialEffect <= 0) return;
  const gdi::COLORREF base = EffectBaseColor(s, LookOf(s.buttonType).pictureEffect);
  const bool sunken = s.specialEffect == 2;
  Paint(dc, s, picture, s.picX + 1 + offset, s.picY + 1 + offset,
        Silhouette(Shift(s, base, sunken ? 40 : -40)));
  if (s.specialEffect == 1 || s.specialEffect == 2) {
    Paint(dc, s, picture, s.picX - 1 + offset, s.picY - 1 + offset,
          Silhouette(Shift(s, base, sunken ? -40 : 40)));
  }
}

}  // namespace

void DrawPicture(gdi::HDC dc, const ButtonState& s, PictureState state) {
  if (!s.pictureNormal) return;
  const forms::Picture& normal = *s.pictureNormal;
  const Look& look = LookOf(s.buttonType);
  const bool selection = look.pictureMotion == PictureMotion::Selection;
  // The selection look never shows its hover picture.
  const forms::Picture* over = selection ? nullptr : s.pictureOver.get();
  const std::int32_t x = s.picX, y = s.picY;
  switch (state) {
    case PictureState::Up:
      if (!s.isOver) {
        DrawPictureEffect(dc, s, 0, normal);
        PictureLook plain;
        plain.greyscale = s.useGreyscale;
        plain.faded = selection;
        Paint(dc, s, normal, x, y, plain);
      } else if (selection) {
        // Lifted off a shadow while hovered.
        DrawPictureEffect(dc, s, -1, normal);
        Paint(dc, s, normal, x + 1, y + 1, Silhouette(s.clrShadow));
        Paint(dc, s, normal, x - 1, y - 1);
      } else {
        const forms::Picture& shown = over != nullptr ? *over : normal;
        DrawPictureEffect(dc, s, 0, shown);
        Paint(dc, s, shown, x, y);
      }
      break;
    case PictureState::Pressed: {
      const std::int32_t k = look.pictureMotion == PictureMotion::Standard ? kPressedShift : 0;
      if (over != nullptr) {
        Paint(dc, s, *over, x + k, y + k);
      } else {
        DrawPictureEffect(dc, s, k, normal);
        Paint(dc, s, normal, x + k, y + k);
      }
      break;
    }
    case PictureState::Disabled:
      switch (look.disabledPicture) {
        case DisabledPicture::Grey: {
          PictureLook grey;
          grey.greyscale = true;
          Paint(dc, s, normal, x + 1, y + 1, grey);
          break;
        }
        case DisabledPicture::Shadow:
          Paint(dc, s, normal, x, y, Silhouette(s.clrShadow, true));
          break;
        case DisabledPicture::PaleShadow:
          Paint(dc, s, normal, x, y, Silhouette(Shift(s, s.clrShadow, 13), true));
          break;
        case DisabledPicture::Embossed:
          Paint(dc, s, normal, x + 1, y + 1, Silhouette(s.clrHighlight, true));
          Paint(dc, s, normal, x, y, Silhouette(s.clrShadow, true));
          break;
      }
      break;
  }
  // A picture behind the caption must not hide it.
  if (PositionOf(s) == PicturePosition::Behind) {
    DrawCaption(dc, s, static_cast<CaptionLook>(s.lastCaptionState));
  }
}

}  // namespace vemo
