// ButtonType 5: an etched edge (a dark frame and a highlight frame one pixel apart), a lavender
// box around the caption as its focus display, and a flat darker face when pressed.
#include "button/paint/caption.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"

namespace vemo {

namespace {

constexpr gdi::COLORREF kFocusBox = gdi::RGB(153, 153, 204);

void PaintUp(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  const std::int32_t w = ctx.W(), h = ctx.H();
  DrawRect(ctx.dc, 1, 1, w - 1, h - 1, ctx.Shift(s.clrFace, 12), false);
  ctx.Caption(ctx.UpCaption());
  // etched edge: highlight frame, then the dark frame one pixel up and left
  DrawRect(ctx.dc, 1, 1, w - 1, h - 1, s.clrHighlight, true);
  DrawRect(ctx.dc, 0, 0, w - 1, h - 1, ctx.Shift(s.clrShadow, -26), true);
  // where the two frames cross
  PutPixel(ctx.dc, 1, h - 2, ctx.Shift(s.clrShadow, 26));
  PutPixel(ctx.dc, w - 2, 1, ctx.Shift(s.clrShadow, 26));
  if (s.hasFocus && s.showFocusRect) {
    DrawRect(ctx.dc, s.rcCaption.left - 2, s.rcCaption.top - 1, s.captionW + 4, s.captionH + 2,
             kFocusBox, true);
  }
}

void PaintDown(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  const std::int32_t w = ctx.W(), h = ctx.H();
  DrawRect(ctx.dc, 1, 1, w - 2, h - 2, ctx.Shift(s.clrShadow, 16), false);
  DrawRect(ctx.dc, 0, 0, w - 1, h - 1, ctx.Shift(s.clrShadow, -26), true);
  DrawLine(ctx.dc, w - 1, 1, w - 1, h, s.clrHighlight);
  DrawLine(ctx.dc, 1, h - 1, w - 1, h - 1, s.clrHighlight);
  // The pressed caption stays put and has no effect copies.
  DrawCaptionText(ctx.dc, s, s.rcCaption, s.clrTextOver);
  if (s.hasFocus && s.showFocusRect) {
    DrawRect(ctx.dc, s.rcCaption.left - 2, s.rcCaption.top - 1, s.captionW + 4, s.captionH + 2,
             kFocusBox, true);
  }
}

void PaintDisabled(PaintContext& ctx) {
  ctx.Caption(CaptionLook::DisabledFlat);
  DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), ctx.s.clrShadow, true);
}

}  // namespace

const LookPainters kEtchedPainters = {PaintUp, PaintDown, PaintDisabled};

}  // namespace vemo
