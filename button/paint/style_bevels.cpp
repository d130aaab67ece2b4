// The bevelled frame looks: 1 OutlinedBevel, 2 Classic3D and 6 PlainBevel. Raised frames take
// the light colours first, sunken ones the dark colours first.
#include "button/paint/caption.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"

namespace vemo {

namespace {

void OutlinedBevelUp(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  ctx.Caption(ctx.UpCaption());
  Bevel(ctx, -1, s.clrHighlight, s.clrShadow, s.clrHighlight, s.clrShadow);
  DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.clrDarkShadow, true);
}

void OutlinedBevelDown(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  ctx.Caption(CaptionLook::Pressed);
  Bevel(ctx, -1, s.clrShadow, s.clrHighlight, s.clrShadow, s.clrHighlight);
  DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.clrDarkShadow, true);
}

void OutlinedBevelDisabled(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  ctx.Caption(CaptionLook::DisabledEngraved);
  Bevel(ctx, -1, s.clrHighlight, s.clrShadow, s.clrHighlight, s.clrShadow);
  DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.clrDarkShadow, true);
}

// The default button is outlined and shows its focus; asked afresh at each paint.
bool Classic3DAsDefault(PaintContext& ctx) {
  return ctx.s.showFocusRect && ctx.DisplayAsDefault();
}

void Classic3DUp(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  const bool asDefault = Classic3DAsDefault(ctx);
  ctx.Caption(ctx.UpCaption());
  if (asDefault) {
    Bevel(ctx, -1, s.clrHighlight, s.clrDarkShadow, s.clrLight, s.clrShadow);
    DrawFocus(ctx.dc, s);
    DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.clrDarkShadow, true);
  } else {
    Bevel(ctx, 0, s.clrHighlight, s.clrDarkShadow, s.clrLight, s.clrShadow);
  }
}

void Classic3DDown(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  const bool asDefault = Classic3DAsDefault(ctx);
  ctx.Caption(CaptionLook::Pressed);
  if (asDefault) {
    // A pressed default button: a flat double outline instead of a sunken bevel.
    DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.clrDarkShadow, true);
    DrawRect(ctx.dc, 1, 1, ctx.W() - 2, ctx.H() - 2, s.clrShadow, true);
    DrawFocus(ctx.dc, s);
  } else {
    Bevel(ctx, 0, s.clrDarkShadow, s.clrHighlight, s.clrShadow, s.clrLight);
  }
}

void Classic3DDisabled(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  ctx.Caption(CaptionLook::DisabledEngraved);
  Bevel(ctx, 0, s.clrHighlight, s.clrDarkShadow, s.clrLight, s.clrShadow);
}

gdi::COLORREF PlainBevelLight(const PaintContext& ctx) {
  return ctx.Shift(ctx.s.clrLight, 8);
}

void PlainBevelUp(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  const gdi::COLORREF light = PlainBevelLight(ctx);
  ctx.Caption(ctx.UpCaption());
  Bevel(ctx, 0, light, s.clrShadow, light, s.clrShadow);
}

void PlainBevelDown(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  const gdi::COLORREF light = PlainBevelLight(ctx);
  ctx.Caption(CaptionLook::Pressed);
  Bevel(ctx, 0, s.clrShadow, light, s.clrShadow, light);
}

void PlainBevelDisabled(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  const gdi::COLORREF light = PlainBevelLight(ctx);
  ctx.Caption(CaptionLook::DisabledFlat);
  Bevel(ctx, 0, light, s.clrShadow, light, s.clrShadow);
}

}  // namespace

const LookPainters kOutlinedBevelPainters = {OutlinedBevelUp, OutlinedBevelDown,
                                             OutlinedBevelDisabled};
const LookPainters kClassic3DPainters = {Classic3DUp, Classic3DDown, Classic3DDisabled};
const LookPainters kPlainBevelPainters = {PlainBevelUp, PlainBevelDown, PlainBevelDisabled};

}  // namespace vemo
