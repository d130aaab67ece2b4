// ButtonType 9: flat, with a selection-coloured fill and outline while hovered and pressed.
#include "button/paint/caption.h"
#include "button/paint/palette.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"

namespace vemo {

namespace {

void PaintUp(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  const ButtonPalette& c = ctx.c;
  const std::int32_t w = ctx.W(), h = ctx.H();
  if (s.isOver) DrawRect(ctx.dc, 1, 1, w, h, c.clrSelectLight, false);
  ctx.Caption(ctx.UpCaption());
  if (s.isOver) DrawRect(ctx.dc, 0, 0, w, h, c.clrSelect, true);
}

void PaintDown(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  const ButtonPalette& c = ctx.c;
  const std::int32_t w = ctx.W(), h = ctx.H();
  // Dragged out while pressed, the fill goes and the outline stays.
  if (s.isOver) {
    const gdi::COLORREF fill = s.colorScheme == SchemeCustom ? ctx.Shift(c.clrSelectLight, -32)
                                                             : LightenColor(c.clrSelect, 128);
    DrawRect(ctx.dc, 0, 0, w, h, fill, false);
  }
  ctx.Caption(CaptionLook::Pressed);
  DrawRect(ctx.dc, 0, 0, w, h, c.clrSelect, true);
}

void PaintDisabled(PaintContext& ctx) {
  ctx.Caption(CaptionLook::DisabledFlat);
}

}  // namespace

const LookPainters kFlatSelectionPainters = {PaintUp, PaintDown, PaintDisabled};

}  // namespace vemo
