// ButtonType 14: a gradient from the highlight colour, a dark outer frame and two-pixel
// highlight bars at the top and left; a bold caption while the container marks it default.
#include "button/paint/caption.h"
#include "button/paint/gradient.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"

namespace vemo {

namespace {

// Outer frame and highlight bars, shared by the up and disabled looks.
void PaintFrameAndBars(PaintContext& ctx) {
  const ButtonPalette& c = ctx.c;
  const std::int32_t w = ctx.W(), h = ctx.H();
  DrawRect(ctx.dc, 0, 0, w, h, ctx.Shift(c.clrShadow, -50), true);
  DrawRect(ctx.dc, 1, 1, w - 2, h - 2, ctx.Shift(c.clrFace, -9), true);
  DrawRect(ctx.dc, 2, 2, w - 4, 2, c.clrHighlight, false);
  DrawRect(ctx.dc, 2, 4, 2, h - 6, c.clrHighlight, false);
}

void PaintGloss(PaintContext& ctx) {
  FillGradient(ctx.dc, ctx.W(), ctx.H(), ctx.c.clrHighlight, 58, false, ctx.s.softBevel,
               GradientDirection::TopToBottom);
}

void PaintUp(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  const ButtonPalette& c = ctx.c;
  if (s.isOver) {
    DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), c.clrLight, false);
  } else {
    PaintGloss(ctx);
  }
  if (ctx.p.asDefault) {
    ctx.BoldCaption(ctx.UpCaption());
  } else {
    ctx.Caption(ctx.UpCaption());
  }
  PaintFrameAndBars(ctx);
}

void PaintDown(PaintContext& ctx) {
  const ButtonPalette& c = ctx.c;
  const std::int32_t w = ctx.W(), h = ctx.H();
  DrawRect(ctx.dc, 1, 1, w, h, ctx.Shift(c.clrFace, -9), false);
  DrawRect(ctx.dc, 0, 0, w, h, ctx.Shift(c.clrShadow, -48), true);
  // light bottom and right: the face looks pushed in
  DrawLine(ctx.dc, 2, h - 2, w - 2, h - 2, c.clrHighlight);
  DrawLine(ctx.dc, w - 2, 2, w - 2, h - 1, c.clrHighlight);
  ctx.Caption(CaptionLook::PressedGloss);
}

void PaintDisabled(PaintContext& ctx) {
  PaintGloss(ctx);
  PaintFrameAndBars(ctx);
  ctx.Caption(CaptionLook::DisabledEngravedOnFace);
}

}  // namespace

// The hovered up look fills the whole face, the other its gradient; the pressed look leaves the
// top row and left column to its outline, drawn after the fill.
const LookPainters kGlossGradientPainters = {.up = PaintUp,
                                             .down = PaintDown,
                                             .disabled = PaintDisabled,
                                             .upCover = FaceCover::BelowTopRow,
                                             .disabledCover = FaceCover::BelowTopRow};

}  // namespace vemo
