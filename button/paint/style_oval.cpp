// ButtonType 13: an ellipse filling the control (its window is elliptic too), outlined while
// hovered and when pressed. It never draws a focus rectangle.
#include "button/paint/caption.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"

namespace vemo {

void PaintOval(PaintContext& ctx, Branch branch) {
  ButtonState& s = ctx.s;
  switch (branch) {
    case Branch::Up:
      // Unhovered the outline is the face colour: only the window's shape shows the oval.
      DrawEllipse(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.isOver ? s.clrShadow : s.clrFace, s.clrFace);
      DrawCaption(ctx.dc, s, ctx.UpCaptionCode());
      break;
    case Branch::Down:
      DrawEllipse(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.clrDarkShadow, ctx.Sh(s.clrFace, -32));
      DrawCaption(ctx.dc, s, 2);
      break;
    case Branch::Disabled:
      DrawCaption(ctx.dc, s, 3);
      break;
  }
}

}  // namespace vemo
