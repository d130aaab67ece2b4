// ButtonType 4: a light face in a dark outline with cut corners, highlight top and left, shadow
// bottom and right; dark nested frames when pressed. It never draws a focus rectangle.
#include "button/paint/primitives.h"
#include "button/paint/styles.h"

namespace vemo {

namespace {

// Up and disabled share their strokes; only the caption look differs.
void PaintRaised(PaintContext& ctx, CaptionLook caption) {
  const ButtonPalette& c = ctx.c;
  const std::int32_t w = ctx.W(), h = ctx.H();
  DrawRect(ctx.dc, 1, 1, w - 2, h - 2, c.clrLight, false);
  ctx.Caption(caption);
  DrawRect(ctx.dc, 0, 0, w, h, c.clrDarkShadow, true);
  PaintCorners(ctx, c.clrDarkShadow);
  // cut of the top-left corner
  DrawLine(ctx.dc, 1, 2, 2, 0, c.clrFace);
  // highlight, top and left
  DrawLine(ctx.dc, 3, 2, w - 3, 2, c.clrHighlight);
  DrawLine(ctx.dc, 2, 2, 2, h - 3, c.clrHighlight);
  PutPixel(ctx.dc, 3, 3, c.clrHighlight);
  // face-coloured inner edge, right and bottom
  DrawLine(ctx.dc, w - 3, 1, w - 3, h - 3, c.clrFace);
  DrawLine(ctx.dc, 1, h - 3, w - 3, h - 3, c.clrFace);
  PutPixel(ctx.dc, w - 4, h - 4, c.clrFace);
  // shadow, right and bottom
  DrawLine(ctx.dc, w - 2, 2, w - 2, h - 2, c.clrShadow);
  DrawLine(ctx.dc, 2, h - 2, w - 2, h - 2, c.clrShadow);
  PutPixel(ctx.dc, w - 3, h - 3, c.clrShadow);
}

void PaintDown(PaintContext& ctx) {
  const std::int32_t w = ctx.W(), h = ctx.H();
  const gdi::COLORREF shadow = ctx.c.clrShadow;
  const gdi::COLORREF pressedFace = ctx.Shift(shadow, -16);
  const gdi::COLORREF dark = ctx.Shift(shadow, -64);
  const gdi::COLORREF mid = ctx.Shift(shadow, -32);
  DrawRect(ctx.dc, 1, 1, w - 2, h - 2, pressedFace, false);
  ctx.CaptionOnPressedFace(pressedFace, CaptionLook::Pressed);
  // nested dark frames
  DrawRect(ctx.dc, 0, 0, w, h, ctx.c.clrDarkShadow, true);
  DrawRect(ctx.dc, 1, 1, w - 2, h - 2, dark, true);
  DrawRect(ctx.dc, 2, 2, w - 4, h - 4, mid, true);
  PutPixel(ctx.dc, 2, 2, dark);
  PutPixel(ctx.dc, 3, 3, mid);
  PaintCorners(ctx, ctx.c.clrDarkShadow);
  // shadow, right and bottom
  DrawLine(ctx.dc, w - 3, 1, w - 3, h - 3, shadow);
  DrawLine(ctx.dc, 1, h - 3, w - 2, h - 3, shadow);
  PutPixel(ctx.dc, w - 4, h - 4, shadow);
  DrawLine(ctx.dc, w - 2, 3, w - 2, h - 2, pressedFace);
  DrawLine(ctx.dc, 3, h - 2, w - 2, h - 2, pressedFace);
  // bottom-right cut
  DrawLine(ctx.dc, w - 2, h - 3, w - 4, h - 1, mid);
  PutPixel(ctx.dc, 2, h - 2, mid);
  PutPixel(ctx.dc, w - 2, 2, mid);
}

void PaintUp(PaintContext& ctx) {
  PaintRaised(ctx, ctx.UpCaption());
}

void PaintDisabled(PaintContext& ctx) {
  PaintRaised(ctx, CaptionLook::DisabledEngraved);
}

}  // namespace

const LookPainters kCutCornerBevelPainters = {PaintUp, PaintDown, PaintDisabled};

}  // namespace vemo
