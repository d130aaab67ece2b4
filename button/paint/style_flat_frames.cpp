// The thin and flat frame looks: 7 Thin3D always framed, 8 FlatHotThin and 12 FlatHot3D framed
// only while hovered (and, sunken, when pressed, hovered or not).
#include "button/paint/caption.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"

namespace vemo {

namespace {

void Thin3DUp(PaintContext& ctx) {
  ButtonState& s = ctx.s;
  DrawCaption(ctx.dc, s, ctx.UpCaptionCode());
  Ring(ctx, 0, s.clrHighlight, s.clrShadow);
  DrawFocus(ctx.dc, s);
}

void Thin3DDown(PaintContext& ctx) {
  ButtonState& s = ctx.s;
  DrawCaption(ctx.dc, s, 2);
  Ring(ctx, 0, s.clrShadow, s.clrHighlight);
  DrawFocus(ctx.dc, s);
}

void Thin3DDisabled(PaintContext& ctx) {
  ButtonState& s = ctx.s;
  DrawCaption(ctx.dc, s, 3);
  Ring(ctx, 0, s.clrHighlight, s.clrShadow);
}

void FlatHotThinUp(PaintContext& ctx) {
  ButtonState& s = ctx.s;
  DrawCaption(ctx.dc, s, ctx.UpCaptionCode());
  if (s.isOver) Ring(ctx, 0, s.clrHighlight, s.clrShadow);
  DrawFocus(ctx.dc, s);
}

void FlatHot3DUp(PaintContext& ctx) {
  ButtonState& s = ctx.s;
  DrawCaption(ctx.dc, s, ctx.UpCaptionCode());
  if (s.isOver) Bevel(ctx, 0, s.clrHighlight, s.clrDarkShadow, s.clrLight, s.clrShadow);
  DrawFocus(ctx.dc, s);
}

void FlatHot3DDown(PaintContext& ctx) {
  ButtonState& s = ctx.s;
  DrawCaption(ctx.dc, s, 2);
  Bevel(ctx, 0, s.clrDarkShadow, s.clrHighlight, s.clrShadow, s.clrLight);
  DrawFocus(ctx.dc, s);
}

// The hover-framed looks show no frame at all while disabled.
void FlatDisabled(PaintContext& ctx) {
  DrawCaption(ctx.dc, ctx.s, 3);
}

}  // namespace

const LookPainters kThin3DLook = {Thin3DUp, Thin3DDown, Thin3DDisabled};
// Pressed, it sinks just as the always-framed thin look does.
const LookPainters kFlatHotThinLook = {FlatHotThinUp, Thin3DDown, FlatDisabled};
const LookPainters kFlatHot3DLook = {FlatHot3DUp, FlatHot3DDown, FlatDisabled};

}  // namespace vemo
