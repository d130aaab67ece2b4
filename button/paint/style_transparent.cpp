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
  ctx.Caption(ctx.UpCaption());
}

void PaintDown(PaintContext& ctx) {
  PaintParentPixels(ctx);
  ctx.Caption(CaptionLook::Pressed);
}

void PaintDisabled(PaintContext& ctx) {
  PaintParentPixels(ctx);
  ctx.Caption(CaptionLook::DisabledEngraved);
}

}  // namespace

const LookPainters kTransparentPainters = {PaintUp, PaintDown, PaintDisabled};

}  // namespace vemo
