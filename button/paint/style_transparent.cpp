// ButtonType 11: the parent's pixels behind the control (its background store), the caption on
// top, no border. Without a store the face fill stays.
#include "button/paint/caption.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"

namespace vemo {

void PaintTransparent(PaintContext& ctx, Branch branch) {
  ButtonState& s = ctx.s;
  if (s.bgDC) gdi::BitBlt(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.bgDC, 0, 0, gdi::SRCCOPY);
  switch (branch) {
    case Branch::Up:
      DrawCaption(ctx.dc, s, ctx.UpCaptionCode());
      DrawFocus(ctx.dc, s);
      break;
    case Branch::Down:
      DrawCaption(ctx.dc, s, 2);
      DrawFocus(ctx.dc, s);
      break;
    case Branch::Disabled:
      DrawCaption(ctx.dc, s, 3);
      break;
  }
}

}  // namespace vemo
