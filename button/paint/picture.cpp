#include "button/paint/picture.h"

#include "button/button_type.h"
#include "button/paint/caption.h"
#include "button/paint/color.h"
#include "button/paint/palette.h"
#include "button/paint/picture_paint.h"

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
  gdi::COLORREF base = s.clrFace;
  if (s.buttonType == TypeWindowsXP) {
    base = s.clrFaceLight;
  } else if (offset == -1 && s.colorScheme != SchemeCustom) {
    base = s.clrSelectLight;
  }
  const bool sunken = s.specialEffect == 2;
  const auto shade = [&](std::int32_t amount) {
    return ShiftColor(base, amount, false, s.softBevel);
  };
  Paint(dc, s, picture, s.picX + 1 + offset, s.picY + 1 + offset,
        Silhouette(shade(sunken ? 40 : -40)));
  if (s.specialEffect == 1 || s.specialEffect == 2) {
    Paint(dc, s, picture, s.picX - 1 + offset, s.picY - 1 + offset,
          Silhouette(shade(sunken ? -40 : 40)));
  }
}

}  // namespace

void DrawPicture(gdi::HDC dc, ButtonState& s, std::uint8_t code) {
  if (!s.pictureNormal) return;
  const forms::Picture& normal = *s.pictureNormal;
  const forms::Picture* over = s.pictureOver.get();
  const std::int32_t x = s.picX, y = s.picY, type = s.buttonType;
  switch (code) {
    case 0:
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
    case 1:
      if (over != nullptr && type != TypeFlatSelection) {
        const std::int32_t k = type == TypeEtched ? 0 : 1;
        Paint(dc, s, *over, x + k, y + k);
      } else if (type == TypeEtched || type == TypeFlatSelection) {
        DrawPictureEffect(dc, s, 0, normal);
        Paint(dc, s, normal, x, y);
      } else {
        DrawPictureEffect(dc, s, 1, normal);
        Paint(dc, s, normal, x + 1, y + 1);
      }
      break;
    case 2:
      if (type == TypeWindowsXP) {
        PictureLook grey;
        grey.greyscale = true;
        Paint(dc, s, normal, x + 1, y + 1, grey);
      } else if (type == TypeEtched || type == TypePlainBevel) {
        Paint(dc, s, normal, x, y, Silhouette(s.clrShadow, true));
      } else if (type == TypeFlatSelection) {
        Paint(dc, s, normal, x, y,
              Silhouette(ShiftColor(s.clrShadow, 13, false, s.softBevel), true));
      } else {
        // Embossed: a light copy below right under the grey one.
        Paint(dc, s, normal, x + 1, y + 1, Silhouette(s.clrHighlight, true));
        Paint(dc, s, normal, x, y, Silhouette(s.clrShadow, true));
      }
      break;
    default:
      break;
  }
  // A picture behind the caption must not hide it.
  if (s.picturePosition == 4) DrawCaption(dc, s, static_cast<std::uint8_t>(s.lastCaptionState));
}

}  // namespace vemo
