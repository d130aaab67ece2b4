// ButtonType 13: an ellipse filling the control (its window is elliptic too), outlined while
// hovered and when pressed. It never draws a focus rectangle.
#include "button/paint/caption.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"

namespace vemo {

namespace {

void PaintUp(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  // Unhovered the outline is the face colour: only the window's shape shows the oval.
  DrawEllipse(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.isOver ? s.clrShadow : s.clrFace, s.clrFace);
  ctx.Caption(ctx.UpCaption());
}

void PaintDown(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  DrawEllipse(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.clrDarkShadow, ctx.Shift(s.clrFace, -32));
  ctx.Caption(CaptionLook::Pressed);
}

void PaintDisabled(PaintContext& ctx) {
  ctx.Caption(CaptionLook::DisabledEngraved);
}

}  // namespace

const LookPainters kOvalPainters = {PaintUp, PaintDown, PaintDisabled};

}  // namespace vemo
