// ButtonType 13: an ellipse filling the control (its window is elliptic too), outlined while
// hovered and when pressed. It never draws a focus rectangle.
#include "button/paint/caption.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"

namespace vemo {

namespace {

void PaintUp(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  const ButtonPalette& c = ctx.c;
  // Unhovered the outline is the face colour: only the window's shape shows the oval.
  DrawEllipse(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.isOver ? c.clrShadow : c.clrFace, c.clrFace);
  ctx.Caption(ctx.UpCaption());
}

void PaintDown(PaintContext& ctx) {
  const ButtonPalette& c = ctx.c;
  DrawEllipse(ctx.dc, 0, 0, ctx.W(), ctx.H(), c.clrDarkShadow, ctx.Shift(c.clrFace, -32));
  ctx.Caption(CaptionLook::Pressed);
}

void PaintDisabled(PaintContext& ctx) {
  ctx.Caption(CaptionLook::DisabledEngraved);
}

}  // namespace

const LookPainters kOvalPainters = {PaintUp, PaintDown, PaintDisabled};

}  // namespace vemo
