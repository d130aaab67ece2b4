// The bevelled frame looks: 1 OutlinedBevel, 2 Classic3D and 6 PlainBevel. Raised frames take
// the light colours first, sunken ones the dark colours first.
#include "button/paint/caption.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"

namespace vemo {

namespace {

void OutlinedBevelUp(PaintContext& ctx) {
  ButtonState& s = ctx.s;
  DrawCaption(ctx.dc, s, ctx.UpCaptionCode());
  Bevel(ctx, -1, s.clrHighlight, s.clrShadow, s.clrHighlight, s.clrShadow);
  DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.clrDarkShadow, true);
  DrawFocus(ctx.dc, s);
}

void OutlinedBevelDown(PaintContext& ctx) {
  ButtonState& s = ctx.s;
  DrawCaption(ctx.dc, s, 2);
  Bevel(ctx, -1, s.clrShadow, s.clrHighlight, s.clrShadow, s.clrHighlight);
  DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.clrDarkShadow, true);
  DrawFocus(ctx.dc, s);
}

void OutlinedBevelDisabled(PaintContext& ctx) {
  ButtonState& s = ctx.s;
  DrawCaption(ctx.dc, s, 3);
  Bevel(ctx, -1, s.clrHighlight, s.clrShadow, s.clrHighlight, s.clrShadow);
  DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.clrDarkShadow, true);
}

// The default button is outlined and shows its focus; asked afresh at each paint.
bool Classic3DAsDefault(PaintContext& ctx) {
  return ctx.s.showFocusRect && ctx.DisplayAsDefault();
}

void Classic3DUp(PaintContext& ctx) {
  ButtonState& s = ctx.s;
  const bool asDefault = Classic3DAsDefault(ctx);
  DrawCaption(ctx.dc, s, ctx.UpCaptionCode());
  if (asDefault) {
    Bevel(ctx, -1, s.clrHighlight, s.clrDarkShadow, s.clrLight, s.clrShadow);
    DrawFocus(ctx.dc, s);
    DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.clrDarkShadow, true);
  } else {
    Bevel(ctx, 0, s.clrHighlight, s.clrDarkShadow, s.clrLight, s.clrShadow);
  }
}

void Classic3DDown(PaintContext& ctx) {
  ButtonState& s = ctx.s;
  const bool asDefault = Classic3DAsDefault(ctx);
  DrawCaption(ctx.dc, s, 2);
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
  ButtonState& s = ctx.s;
  DrawCaption(ctx.dc, s, 3);
  Bevel(ctx, 0, s.clrHighlight, s.clrDarkShadow, s.clrLight, s.clrShadow);
}

gdi::COLORREF PlainBevelLight(const PaintContext& ctx) {
  return ctx.Shift(ctx.s.clrLight, 8);
}

void PlainBevelUp(PaintContext& ctx) {
  ButtonState& s = ctx.s;
  const gdi::COLORREF light = PlainBevelLight(ctx);
  DrawCaption(ctx.dc, s, ctx.UpCaptionCode());
  Bevel(ctx, 0, light, s.clrShadow, light, s.clrShadow);
  DrawFocus(ctx.dc, s);
}

void PlainBevelDown(PaintContext& ctx) {
  ButtonState& s = ctx.s;
  const gdi::COLORREF light = PlainBevelLight(ctx);
  DrawCaption(ctx.dc, s, 2);
  Bevel(ctx, 0, s.clrShadow, light, s.clrShadow, light);
  DrawFocus(ctx.dc, s);
}

void PlainBevelDisabled(PaintContext& ctx) {
  ButtonState& s = ctx.s;
  const gdi::COLORREF light = PlainBevelLight(ctx);
  DrawCaption(ctx.dc, s, 4);
  Bevel(ctx, 0, light, s.clrShadow, light, s.clrShadow);
}

}  // namespace

const LookPainters kOutlinedBevelLook = {OutlinedBevelUp, OutlinedBevelDown, OutlinedBevelDisabled};
const LookPainters kClassic3DLook = {Classic3DUp, Classic3DDown, Classic3DDisabled};
const LookPainters kPlainBevelLook = {PlainBevelUp, PlainBevelDown, PlainBevelDisabled};

}  // namespace vemo
