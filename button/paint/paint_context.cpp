#include "button/paint/paint_context.h"

#include "button/paint/caption.h"
#include "platform/gdi/scoped.h"

namespace vemo {

void PaintContext::Draw(const ButtonPaint& paint, CaptionLook look) {
  record_.caption = look;
  DrawCaption(dc, paint, look);
}

void PaintContext::Caption(CaptionLook look) {
  Draw(p, look);
}

void PaintContext::BoldCaption(CaptionLook look) {
  if (font_ == nullptr) {
    Caption(look);
    return;
  }
  // A copy, so that the stored font never changes and no repaint is asked for meanwhile.
  const forms::FontPtr bold = font_->Clone();
  bold->SetBold(true);
  const gdi::ScopedSelection selection(dc, bold->Handle());
  ButtonPaint laidOut = p;
  laidOut.caption = CaptionLayoutOf(dc, s);
  Draw(laidOut, look);
}

void PaintContext::CaptionOnPressedFace(gdi::COLORREF pressedFace, CaptionLook look) {
  ButtonPaint onFace = p;
  onFace.colors.clrFaceLight = pressedFace;
  Draw(onFace, look);
  record_.pressedFace = true;
}

}  // namespace vemo
