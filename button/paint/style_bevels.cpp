// The bevelled frame looks: 1 OutlinedBevel, 2 Classic3D and 6 PlainBevel. Raised frames take
// the light colours first, sunken ones the dark colours first.
#include "button/paint/caption.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"

namespace vemo {

namespace {

void OutlinedBevelUp(PaintContext& ctx) {
  const ButtonPalette& c = ctx.c;
  ctx.Caption(ctx.UpCaption());
  Bevel(ctx, -1, c.clrHighlight, c.clrShadow, c.clrHighlight, c.clrShadow);
  DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), c.clrDarkShadow, true);
}

void OutlinedBevelDown(PaintContext& ctx) {
  const ButtonPalette& c = ctx.c;
  ctx.Caption(CaptionLook::Pressed);
  Bevel(ctx, -1, c.clrShadow, c.clrHighlight, c.clrShadow, c.clrHighlight);
  DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), c.clrDarkShadow, true);
}

void OutlinedBevelDisabled(PaintContext& ctx) {
  const ButtonPalette& c = ctx.c;
  ctx.Caption(CaptionLook::DisabledEngraved);
  Bevel(ctx, -1, c.clrHighlight, c.clrShadow, c.clrHighlight, c.clrShadow);
  DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), c.clrDarkShadow, true);
}

// The default button is outlined and shows its focus.
bool Classic3DAsDefault(PaintContext& ctx) {
  return ctx.s.showFocusRect && ctx.p.asDefault;
}

void Classic3DUp(PaintContext& ctx) {
  const ButtonPalette& c = ctx.c;
  const bool asDefault = Classic3DAsDefault(ctx);
  ctx.Caption(ctx.UpCaption());
  if (asDefault) {
    Bevel(ctx, -1, c.clrHighlight, c.clrDarkShadow, c.clrLight, c.clrShadow);
    DrawFocus(ctx.dc, ctx.p);
    DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), c.clrDarkShadow, true);
  } else {
    Bevel(ctx, 0, c.clrHighlight, c.clrDarkShadow, c.clrLight, c.clrShadow);
  }
}

void Classic3DDown(PaintContext& ctx) {
  const ButtonPalette& c = ctx.c;
  const bool asDefault = Classic3DAsDefault(ctx);
  ctx.Caption(CaptionLook::Pressed);
  if (asDefault) {
    // A pressed default button: a flat double outline instead of a sunken bevel.
    DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), c.clrDarkShadow, true);
    DrawRect(ctx.dc, 1, 1, ctx.W() - 2, ctx.H() - 2, c.clrShadow, true);
    DrawFocus(ctx.dc, ctx.p);
  } else {
    Bevel(ctx, 0, c.clrDarkShadow, c.clrHighlight, c.clrShadow, c.clrLight);
  }
}

void Classic3DDisabled(PaintContext& ctx) {
  const ButtonPalette& c = ctx.c;
  ctx.Caption(CaptionLook::DisabledEngraved);
  Bevel(ctx, 0, c.clrHighlight, c.clrDarkShadow, c.clrLight, c.clrShadow);
}

gdi::COLORREF PlainBevelLight(const PaintContext& ctx) {
  return ctx.Shift(ctx.c.clrLight, 8);
}

void PlainBevelUp(PaintContext& ctx) {
  const ButtonPalette& c = ctx.c;
  const gdi::COLORREF light = PlainBevelLight(ctx);
  ctx.Caption(ctx.UpCaption());
  Bevel(ctx, 0, light, c.clrShadow, light, c.clrShadow);
}

void PlainBevelDown(PaintContext& ctx) {
  const ButtonPalette& c = ctx.c;
  const gdi::COLORREF light = PlainBevelLight(ctx);
  ctx.Caption(CaptionLook::Pressed);
  Bevel(ctx, 0, c.clrShadow, light, c.clrShadow, light);
}

void PlainBevelDisabled(PaintContext& ctx) {
  const ButtonPalette& c = ctx.c;
  const gdi::COLORREF light = PlainBevelLight(ctx);
  ctx.Caption(CaptionLook::DisabledFlat);
  Bevel(ctx, 0, light, c.clrShadow, light, c.clrShadow);
}

}  // namespace

const LookPainters kOutlinedBevelPainters = {OutlinedBevelUp, OutlinedBevelDown,
                                             OutlinedBevelDisabled};
const LookPainters kClassic3DPainters = {Classic3DUp, Classic3DDown, Classic3DDisabled};
const LookPainters kPlainBevelPainters = {PlainBevelUp, PlainBevelDown, PlainBevelDisabled};

}  // namespace vemo
