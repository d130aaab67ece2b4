// The thin and flat frame looks: 7 Thin3D always framed, 8 FlatHotThin and 12 FlatHot3D framed
// only while hovered (and, sunken, when pressed, hovered or not).
#include "button/paint/caption.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"

namespace vemo {

namespace {

void Thin3DUp(PaintContext& ctx) {
  const ButtonPalette& c = ctx.c;
  ctx.Caption(ctx.UpCaption());
  Ring(ctx, 0, c.clrHighlight, c.clrShadow);
}

void Thin3DDown(PaintContext& ctx) {
  const ButtonPalette& c = ctx.c;
  ctx.Caption(CaptionLook::Pressed);
  Ring(ctx, 0, c.clrShadow, c.clrHighlight);
}

void Thin3DDisabled(PaintContext& ctx) {
  const ButtonPalette& c = ctx.c;
  ctx.Caption(CaptionLook::DisabledEngraved);
  Ring(ctx, 0, c.clrHighlight, c.clrShadow);
}

void FlatHotThinUp(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  const ButtonPalette& c = ctx.c;
  ctx.Caption(ctx.UpCaption());
  if (s.isOver) Ring(ctx, 0, c.clrHighlight, c.clrShadow);
}

void FlatHot3DUp(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  const ButtonPalette& c = ctx.c;
  ctx.Caption(ctx.UpCaption());
  if (s.isOver) Bevel(ctx, 0, c.clrHighlight, c.clrDarkShadow, c.clrLight, c.clrShadow);
}

void FlatHot3DDown(PaintContext& ctx) {
  const ButtonPalette& c = ctx.c;
  ctx.Caption(CaptionLook::Pressed);
  Bevel(ctx, 0, c.clrDarkShadow, c.clrHighlight, c.clrShadow, c.clrLight);
}

// The hover-framed looks show no frame at all while disabled.
void FlatDisabled(PaintContext& ctx) {
  ctx.Caption(CaptionLook::DisabledEngraved);
}

}  // namespace

const LookPainters kThin3DPainters = {Thin3DUp, Thin3DDown, Thin3DDisabled};
// Pressed, it sinks just as the always-framed thin look does.
const LookPainters kFlatHotThinPainters = {FlatHotThinUp, Thin3DDown, FlatDisabled};
const LookPainters kFlatHot3DPainters = {FlatHot3DUp, FlatHot3DDown, FlatDisabled};

}  // namespace vemo
