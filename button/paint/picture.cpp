#include "button/paint/picture.h"

#include "button/button_type.h"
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
  const forms::Picture* over = s.pictureOver.get();
  const std::int32_t x = s.picX, y = s.picY, type = s.buttonType;
  constexpr std::int32_t k = kPressedShift;
  switch (state) {
    case PictureState::Up:
      if (!s.isOver) {
        DrawPictureEffect(dc, s, 0, normal);
        PictureLook look;
        look.greyscale = s.useGreyscale;
        look.faded = type == TypeFlatSelection;
        Paint(dc, s, normal, x, y, look);
      } else if (type == TypeFlatSelection) {
        // The selection look lifts its picture off a shadow while hovered.
        DrawPictureEffect(dc, s, -1, normal);
        Paint(dc, s, normal, x + 1, y + 1, Silhouette(s.clrShadow));
        Paint(dc, s, normal, x - 1, y - 1);
      } else {
        const forms::Picture& shown = over != nullptr ? *over : normal;
        DrawPictureEffect(dc, s, 0, shown);
        Paint(dc, s, shown, x, y);
      }
      break;
    case PictureState::Pressed:
      if (over != nullptr && type != TypeFlatSelection) {
        // The etched look does not move its pressed picture.
        const std::int32_t shift = type == TypeEtched ? 0 : k;
        Paint(dc, s, *over, x + shift, y + shift);
      } else if (type == TypeEtched || type == TypeFlatSelection) {
        DrawPictureEffect(dc, s, 0, normal);
        Paint(dc, s, normal, x, y);
      } else {
        DrawPictureEffect(dc, s, k, normal);
        Paint(dc, s, normal, x + k, y + k);
      }
      break;
    case PictureState::Disabled:
      if (type == TypeWindowsXP) {
        PictureLook grey;
        grey.greyscale = true;
        Paint(dc, s, normal, x + 1, y + 1, grey);
      } else if (type == TypeEtched || type == TypePlainBevel) {
        Paint(dc, s, normal, x, y, Silhouette(s.clrShadow, true));
      } else if (type == TypeFlatSelection) {
        Paint(dc, s, normal, x, y, Silhouette(Shift(s, s.clrShadow, 13), true));
      } else {
        // Embossed: a light copy below right under the grey one.
        Paint(dc, s, normal, x + 1, y + 1, Silhouette(s.clrHighlight, true));
        Paint(dc, s, normal, x, y, Silhouette(s.clrShadow, true));
      }
      break;
  }
  // A picture behind the caption must not hide it.
  if (PositionOf(s) == PicturePosition::Behind) {
    DrawCaption(dc, s, static_cast<CaptionLook>(s.lastCaptionState));
  }
}

}  // namespace vemo
