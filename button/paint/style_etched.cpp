// ButtonType 5: an etched edge (a dark frame and a highlight frame one pixel apart), a lavender
// box around the caption as its focus display, and a flat darker face when pressed.
#include "button/paint/caption.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"

namespace vemo {

namespace {

constexpr gdi::COLORREF kFocusBox = gdi::RGB(153, 153, 204);

void PaintFocusBox(PaintContext& ctx) {
  if (!ctx.s.hasFocus || !ctx.s.showFocusRect) return;
  const CaptionLayout& caption = ctx.p.caption;
  DrawRect(ctx.dc, caption.rcCaption.left - 2, caption.rcCaption.top - 1, caption.captionW + 4,
           caption.captionH + 2, kFocusBox, true);
}

void PaintUp(PaintContext& ctx) {
  const ButtonPalette& c = ctx.c;
  const std::int32_t w = ctx.W(), h = ctx.H();
  DrawRect(ctx.dc, 1, 1, w - 1, h - 1, ctx.Shift(c.clrFace, 12), false);
  ctx.Caption(ctx.UpCaption());
  // etched edge: highlight frame, then the dark frame one pixel up and left
  DrawRect(ctx.dc, 1, 1, w - 1, h - 1, c.clrHighlight, true);
  DrawRect(ctx.dc, 0, 0, w - 1, h - 1, ctx.Shift(c.clrShadow, -26), true);
  // where the two frames cross
  PutPixel(ctx.dc, 1, h - 2, ctx.Shift(c.clrShadow, 26));
  PutPixel(ctx.dc, w - 2, 1, ctx.Shift(c.clrShadow, 26));
  PaintFocusBox(ctx);
}

void PaintDown(PaintContext& ctx) {
  const ButtonPalette& c = ctx.c;
  const std::int32_t w = ctx.W(), h = ctx.H();
  DrawRect(ctx.dc, 1, 1, w - 2, h - 2, ctx.Shift(c.clrShadow, 16), false);
  DrawRect(ctx.dc, 0, 0, w - 1, h - 1, ctx.Shift(c.clrShadow, -26), true);
  DrawLine(ctx.dc, w - 1, 1, w - 1, h, c.clrHighlight);
  DrawLine(ctx.dc, 1, h - 1, w - 1, h - 1, c.clrHighlight);
  // The pressed caption stays put and has no effect copies.
  DrawCaptionText(ctx.dc, ctx.p, ctx.p.caption.rcCaption, c.clrTextOver);
  PaintFocusBox(ctx);
}

void PaintDisabled(PaintContext& ctx) {
  ctx.Caption(CaptionLook::DisabledFlat);
  DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), ctx.c.clrShadow, true);
}

}  // namespace

const LookPainters kEtchedPainters = {PaintUp, PaintDown, PaintDisabled};

}  // namespace vemo
