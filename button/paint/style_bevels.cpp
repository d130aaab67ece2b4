// The bevelled frame looks: 1 OutlinedBevel, 2 Classic3D and 6 PlainBevel. Raised frames take
// the light colours first, sunken ones the dark colours first.
#include "button/paint/caption.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"

namespace vemo {

void PaintOutlinedBevel(PaintContext& ctx, Branch branch) {
  ButtonState& s = ctx.s;
  switch (branch) {
    case Branch::Up:
      DrawCaption(ctx.dc, s, ctx.UpCaptionCode());
      Bevel(ctx, -1, s.clrHighlight, s.clrShadow, s.clrHighlight, s.clrShadow);
      DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.clrDarkShadow, true);
      DrawFocus(ctx.dc, s);
      break;
    case Branch::Down:
      DrawCaption(ctx.dc, s, 2);
      Bevel(ctx, -1, s.clrShadow, s.clrHighlight, s.clrShadow, s.clrHighlight);
      DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.clrDarkShadow, true);
      DrawFocus(ctx.dc, s);
      break;
    case Branch::Disabled:
      DrawCaption(ctx.dc, s, 3);
      Bevel(ctx, -1, s.clrHighlight, s.clrShadow, s.clrHighlight, s.clrShadow);
      DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.clrDarkShadow, true);
      break;
  }
}

void PaintClassic3D(PaintContext& ctx, Branch branch) {
  ButtonState& s = ctx.s;
  // The default button is outlined and shows its focus; asked afresh at each paint.
  const bool asDefault = branch != Branch::Disabled && s.showFocusRect && ctx.DisplayAsDefault();
  switch (branch) {
    case Branch::Up:
      DrawCaption(ctx.dc, s, ctx.UpCaptionCode());
      if (asDefault) {
        Bevel(ctx, -1, s.clrHighlight, s.clrDarkShadow, s.clrLight, s.clrShadow);
        DrawFocus(ctx.dc, s);
        DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.clrDarkShadow, true);
      } else {
        Bevel(ctx, 0, s.clrHighlight, s.clrDarkShadow, s.clrLight, s.clrShadow);
      }
      break;
    case Branch::Down:
      DrawCaption(ctx.dc, s, 2);
      if (asDefault) {
        // A pressed default button: a flat double outline instead of a sunken bevel.
        DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), s.clrDarkShadow, true);
        DrawRect(ctx.dc, 1, 1, ctx.W() - 2, ctx.H() - 2, s.clrShadow, true);
        DrawFocus(ctx.dc, s);
      } else {
        Bevel(ctx, 0, s.clrDarkShadow, s.clrHighlight, s.clrShadow, s.clrLight);
      }
      break;
    case Branch::Disabled:
      DrawCaption(ctx.dc, s, 3);
      Bevel(ctx, 0, s.clrHighlight, s.clrDarkShadow, s.clrLight, s.clrShadow);
      break;
  }
}

void PaintPlainBevel(PaintContext& ctx, Branch branch) {
  ButtonState& s = ctx.s;
  const gdi::COLORREF light = ctx.Sh(s.clrLight, 8);
  switch (branch) {
    case Branch::Up:
      DrawCaption(ctx.dc, s, ctx.UpCaptionCode());
      Bevel(ctx, 0, light, s.clrShadow, light, s.clrShadow);
      DrawFocus(ctx.dc, s);
      break;
    case Branch::Down:
      DrawCaption(ctx.dc, s, 2);
      Bevel(ctx, 0, s.clrShadow, light, s.clrShadow, light);
      DrawFocus(ctx.dc, s);
      break;
    case Branch::Disabled:
      DrawCaption(ctx.dc, s, 4);
      Bevel(ctx, 0, light, s.clrShadow, light, s.clrShadow);
      break;
  }
}

}  // namespace vemo
