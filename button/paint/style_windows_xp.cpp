// ButtonType 3: a gradient face in a dark blue outline, with an orange ring while hovered and a
// blue one while focused or default. It shows focus by its ring, never by a dotted rectangle.
#include "button/paint/caption.h"
#include "button/paint/gradient.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"

namespace vemo {

namespace {

constexpr gdi::COLORREF kOutline = gdi::RGB(0, 60, 115);
constexpr gdi::COLORREF kCorner = gdi::RGB(16, 77, 123);

struct RingColors {
  gdi::COLORREF frame, bottom, top, belowTop, left, right;
};
constexpr RingColors kHoverRing = {gdi::RGB(255, 178, 49),  gdi::RGB(231, 150, 0),
                                   gdi::RGB(255, 243, 206), gdi::RGB(255, 219, 140),
                                   gdi::RGB(255, 203, 107), gdi::RGB(255, 203, 107)};
constexpr RingColors kFocusRing = {gdi::RGB(140, 174, 231), gdi::RGB(107, 130, 239),
                                   gdi::RGB(206, 231, 255), gdi::RGB(189, 215, 247),
                                   gdi::RGB(181, 209, 240), gdi::RGB(181, 209, 240)};

void PaintColouredRing(PaintContext& ctx, const RingColors& c) {
  const std::int32_t w = ctx.W(), h = ctx.H();
  DrawRect(ctx.dc, 1, 2, w - 2, h - 4, c.frame, true);
  DrawLine(ctx.dc, 2, h - 2, w - 2, h - 2, c.bottom);
  DrawLine(ctx.dc, 2, 1, w - 2, 1, c.top);
  DrawLine(ctx.dc, 1, 2, w - 1, 2, c.belowTop);
  DrawLine(ctx.dc, 2, 3, 2, h - 3, c.left);
  DrawLine(ctx.dc, w - 3, 3, w - 3, h - 3, c.right);
}

// Shades of the light face: darker bottom and right, lighter top.
void PaintPlainRing(PaintContext& ctx) {
  const std::int32_t w = ctx.W(), h = ctx.H();
  const gdi::COLORREF f = ctx.c.clrFaceLight;
  DrawLine(ctx.dc, 2, h - 2, w - 2, h - 2, ctx.ShiftBlueProportional(f, -48));
  DrawLine(ctx.dc, 1, h - 3, w - 2, h - 3, ctx.ShiftBlueProportional(f, -32));
  DrawLine(ctx.dc, w - 2, 2, w - 2, h - 2, ctx.ShiftBlueProportional(f, -36));
  DrawLine(ctx.dc, w - 3, 3, w - 3, h - 3, ctx.ShiftBlueProportional(f, -24));
  DrawLine(ctx.dc, 2, 1, w - 2, 1, ctx.ShiftBlueProportional(f, 16));
  DrawLine(ctx.dc, 1, 2, w - 2, 2, ctx.ShiftBlueProportional(f, 10));
  DrawLine(ctx.dc, 1, 2, 1, h - 2, ctx.ShiftBlueProportional(f, -5));
  DrawLine(ctx.dc, 2, 3, 2, h - 3, ctx.ShiftBlueProportional(f, -10));
}

void PaintOutline(PaintContext& ctx, gdi::COLORREF outline, gdi::COLORREF corner) {
  DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), outline, true);
  PaintCorners(ctx, corner);
}

void PaintUp(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  const ButtonPalette& c = ctx.c;
  // gradient
  FillGradient(ctx.dc, ctx.W(), ctx.H(), c.clrFaceLight, 25, true, s.softBevel,
               GradientDirection::TopToBottom);
  ctx.Caption(ctx.UpCaption());
  PaintOutline(ctx, kOutline, kCorner);
  // ring: hover wins over focus; focus shows only with ShowFocusRect
  if (s.isOver) {
    PaintColouredRing(ctx, kHoverRing);
  } else if (s.showFocusRect && (s.hasFocus || ctx.p.asDefault)) {
    PaintColouredRing(ctx, kFocusRing);
  } else {
    PaintPlainRing(ctx);
  }
}

void PaintDown(PaintContext& ctx) {
  const ButtonState& s = ctx.s;
  const std::int32_t w = ctx.W(), h = ctx.H();
  const gdi::COLORREF face = ctx.c.clrFaceLight;
  const gdi::COLORREF c = ctx.ShiftBlueProportional(face, -32);
  // gradient, reversed: the pressed face darkens upward
  FillGradient(ctx.dc, w, h, c, 25, true, s.softBevel, GradientDirection::BottomToTop);
  ctx.Caption(CaptionLook::Pressed);
  PaintOutline(ctx, kOutline, kCorner);
  // sunken ring: light bottom and right, dark top and left
  DrawLine(ctx.dc, 2, h - 2, w - 2, h - 2, ctx.ShiftBlueProportional(c, 16));
  DrawLine(ctx.dc, 1, h - 3, w - 2, h - 3, ctx.ShiftBlueProportional(c, 10));
  DrawLine(ctx.dc, w - 2, 2, w - 2, h - 2, ctx.ShiftBlueProportional(c, 5));
  DrawLine(ctx.dc, w - 3, 3, w - 3, h - 3, face);
  DrawLine(ctx.dc, 2, 1, w - 2, 1, ctx.ShiftBlueProportional(c, -32));
  DrawLine(ctx.dc, 1, 2, w - 2, 2, ctx.ShiftBlueProportional(c, -24));
  DrawLine(ctx.dc, 1, 2, 1, h - 2, ctx.ShiftBlueProportional(c, -32));
  DrawLine(ctx.dc, 2, 2, 2, h - 2, ctx.ShiftBlueProportional(c, -22));
}

void PaintDisabled(PaintContext& ctx) {
  const ButtonPalette& c = ctx.c;
  DrawRect(ctx.dc, 0, 0, ctx.W(), ctx.H(), ctx.ShiftBlueProportional(c.clrFaceLight, -24), false);
  ctx.Caption(CaptionLook::DisabledOnLightFace);
  PaintOutline(ctx, ctx.ShiftBlueProportional(c.clrFaceLight, -84),
               ctx.ShiftBlueProportional(c.clrFaceLight, -72));
}

}  // namespace

const LookPainters kWindowsXPPainters = {.up = PaintUp,
                                         .down = PaintDown,
                                         .disabled = PaintDisabled,
                                         .upCover = FaceCover::BelowTopRow,
                                         .downCover = FaceCover::Whole,
                                         .disabledCover = FaceCover::Whole};

}  // namespace vemo
