// ButtonType 13: an ellipse filling the control (its window is elliptic too), outlined while
// hovered and when pressed. It never draws a focus rectangle.
#include "button/paint/caption.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"

namespace vemo {

namespace {

void PaintUp(PaintContext& ctx) {
  ButtonState& s = ctx.s;
  // Unhovered the outline is the face colour: only the window's shape shows the oval.
  DrawEllipse(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.isOver ? s.clrShadow : s.clrFace, s.clrFace);
  DrawCaption(ctx.dc, s, ctx.UpCaptionCode());
}

void PaintDown(PaintContext& ctx) {
  ButtonState& s = ctx.s;
  DrawEllipse(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.clrDarkShadow, ctx.Shift(s.clrFace, -32));
  DrawCaption(ctx.dc, s, 2);
}

void PaintDisabled(PaintContext& ctx) {
  DrawCaption(ctx.dc, ctx.s, 3);
}

}  // namespace

const LookPainters kOvalLook = {PaintUp, PaintDown, PaintDisabled};

}  // namespace vemo
