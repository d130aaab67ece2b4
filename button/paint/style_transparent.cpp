// ButtonType 11: the parent's pixels behind the control (its background store), the caption on
// top, no border. Without a store the face fill stays.
#include "button/paint/caption.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"

namespace vemo {

namespace {

void PaintParentPixels(PaintContext& ctx) {
  if (ctx.s.bgDC) gdi::BitBlt(ctx.dc, 0, 0, ctx.W(), ctx.H(), ctx.s.bgDC, 0, 0, gdi::SRCCOPY);
}

void PaintUp(PaintContext& ctx) {
  PaintParentPixels(ctx);
  DrawCaption(ctx.dc, ctx.s, ctx.UpCaptionCode());
  DrawFocus(ctx.dc, ctx.s);
}

void PaintDown(PaintContext& ctx) {
  PaintParentPixels(ctx);
  DrawCaption(ctx.dc, ctx.s, 2);
  DrawFocus(ctx.dc, ctx.s);
}

void PaintDisabled(PaintContext& ctx) {
  PaintParentPixels(ctx);
  DrawCaption(ctx.dc, ctx.s, 3);
}

}  // namespace

const LookPainters kTransparentLook = {PaintUp, PaintDown, PaintDisabled};

}  // namespace vemo
