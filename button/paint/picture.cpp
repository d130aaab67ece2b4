#include "button/paint/picture.h"

#include "button/paint/caption.h"
#include "button/paint/effect.h"
#include "button/paint/palette.h"
#include "button/paint/picture_paint.h"
#include "button/paint/styles.h"

namespace vemo {

namespace {

void Paint(gdi::HDC dc, const ButtonPaint& p, const forms::Picture& picture, std::int32_t x,
           std::int32_t y, const PictureLook& look = {}) {
  const ButtonState& s = p.s;
  PaintPicture(dc, x, y, s.picW, s.picH, picture, p.colors.clrMask, s.useMaskColor, look,
               s.ctlWidth, s.ctlHeight);
}

PictureLook Silhouette(gdi::COLORREF color, bool darkOnly = false) {
  PictureLook look;
  look.fill = color;
  look.darkOnly = darkOnly;
  return look;
}

// The shadow or emboss silhouettes that SpecialEffect asks for, shifted by `offset`.
void DrawPictureEffect(gdi::HDC dc, const ButtonPaint& p, std::int32_t offset,
                       const forms::Picture& picture) {
  const ButtonState& s = p.s;
  const gdi::COLORREF base = EffectBaseColor(p, LookOf(s.buttonType).pictureEffect);
  DrawEffectCopies(s, base, [&](std::int32_t d, gdi::COLORREF color) {
    Paint(dc, p, picture, s.picX + d + offset, s.picY + d + offset, Silhouette(color));
  });
}

}  // namespace

void DrawPicture(gdi::HDC dc, const ButtonPaint& p, CaptionLook caption) {
  const ButtonState& s = p.s;
  const ButtonPalette& c = p.colors;
  if (!s.pictureNormal) return;
  const forms::Picture& normal = *s.pictureNormal;
  const Look& look = LookOf(s.buttonType);
  const bool selection = look.pictureMotion == PictureMotion::Selection;
  // The selection look never shows its hover picture.
  const forms::Picture* over = selection ? nullptr : s.pictureOver.get();
  const std::int32_t x = s.picX, y = s.picY;
  switch (p.branch) {
    case Branch::Up:
      if (!s.isOver) {
        DrawPictureEffect(dc, p, 0, normal);
        PictureLook plain;
        plain.greyscale = s.useGreyscale;
        plain.faded = selection;
        Paint(dc, p, normal, x, y, plain);
      } else if (selection) {
        // Lifted off a shadow while hovered.
        DrawPictureEffect(dc, p, -1, normal);
        Paint(dc, p, normal, x + 1, y + 1, Silhouette(c.clrShadow));
        Paint(dc, p, normal, x - 1, y - 1);
      } else {
        const forms::Picture& shown = over != nullptr ? *over : normal;
        DrawPictureEffect(dc, p, 0, shown);
        Paint(dc, p, shown, x, y);
      }
      break;
    case Branch::Down: {
      const std::int32_t k = look.pictureMotion == PictureMotion::Standard ? kPressedShift : 0;
      if (over != nullptr) {
        Paint(dc, p, *over, x + k, y + k);
      } else {
        DrawPictureEffect(dc, p, k, normal);
        Paint(dc, p, normal, x + k, y + k);
      }
      break;
    }
    case Branch::Disabled:
      switch (look.disabledPicture) {
        case DisabledPicture::Grey: {
          PictureLook grey;
          grey.greyscale = true;
          Paint(dc, p, normal, x + 1, y + 1, grey);
          break;
        }
        case DisabledPicture::Shadow:
          Paint(dc, p, normal, x, y, Silhouette(c.clrShadow, true));
          break;
        case DisabledPicture::PaleShadow:
          Paint(dc, p, normal, x, y, Silhouette(Shift(s, c.clrShadow, 13), true));
          break;
        case DisabledPicture::Embossed:
          Paint(dc, p, normal, x + 1, y + 1, Silhouette(c.clrHighlight, true));
          Paint(dc, p, normal, x, y, Silhouette(c.clrShadow, true));
          break;
      }
      break;
  }
  // A picture behind the caption must not hide it.
  if (PositionOf(s) == PicturePosition::Behind) {
    DrawCaption(dc, p, caption);
  }
}

}  // namespace vemo
