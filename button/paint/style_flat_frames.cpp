// The thin and flat frame looks: 7 Thin3D always framed, 8 FlatHotThin and 12 FlatHot3D framed
// only while hovered (and, sunken, when pressed, hovered or not).
#include "button/paint/caption.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"

namespace vemo {

void PaintThin3D(PaintContext& ctx, Branch branch) {
  ButtonState& s = ctx.s;
  switch (branch) {
    case Branch::Up:
      DrawCaption(ctx.dc, s, ctx.UpCaptionCode());
      Ring(ctx, 0, s.clrHighlight, s.clrShadow);
      DrawFocus(ctx.dc, s);
      break;
    case Branch::Down:
      DrawCaption(ctx.dc, s, 2);
      Ring(ctx, 0, s.clrShadow, s.clrHighlight);
      DrawFocus(ctx.dc, s);
      break;
    case Branch::Disabled:
      DrawCaption(ctx.dc, s, 3);
      Ring(ctx, 0, s.clrHighlight, s.clrShadow);
      break;
  }
}

void PaintFlatHotThin(PaintContext& ctx, Branch branch) {
  ButtonState& s = ctx.s;
  switch (branch) {
    case Branch::Up:
      DrawCaption(ctx.dc, s, ctx.UpCaptionCode());
      if (s.isOver) Ring(ctx, 0, s.clrHighlight, s.clrShadow);
      DrawFocus(ctx.dc, s);
      break;
    case Branch::Down:
      DrawCaption(ctx.dc, s, 2);
      Ring(ctx, 0, s.clrShadow, s.clrHighlight);
      DrawFocus(ctx.dc, s);
      break;
    case Branch::Disabled:
      DrawCaption(ctx.dc, s, 3);
      break;
  }
}

void PaintFlatHot3D(PaintContext& ctx, Branch branch) {
  ButtonState& s = ctx.s;
  switch (branch) {
    case Branch::Up:
      DrawCaption(ctx.dc, s, ctx.UpCaptionCode());
      if (s.isOver) Bevel(ctx, 0, s.clrHighlight, s.clrDarkShadow, s.clrLight, s.clrShadow);
      DrawFocus(ctx.dc, s);
      break;
    case Branch::Down:
      DrawCaption(ctx.dc, s, 2);
      Bevel(ctx, 0, s.clrDarkShadow, s.clrHighlight, s.clrShadow, s.clrLight);
      DrawFocus(ctx.dc, s);
      break;
    case Branch::Disabled:
      DrawCaption(ctx.dc, s, 3);
      break;
  }
}

}  // namespace vemo
