#include "button/paint/styles.h"

#include <array>

#include "button/paint/primitives.h"

namespace vemo {

namespace {

const std::array<LookPainters, kLookCount>& LookTable() {
  // Built on first use: the looks live in other files, so their painters are not known here at
  // compile time. The deduced size makes a missing or extra entry a compile error.
  static const auto table = std::to_array<LookPainters>({
      {},                   // 0: no look of its own
      kOutlinedBevelLook,   // 1
      kClassic3DLook,       // 2
      kWindowsXPLook,       // 3
      kCutCornerBevelLook,  // 4
      kEtchedLook,          // 5
      kPlainBevelLook,      // 6
      kThin3DLook,          // 7
      kFlatHotThinLook,     // 8
      kFlatSelectionLook,   // 9
      {},                   // 10 FaceOnly: the face is its whole look
      kTransparentLook,     // 11
      kFlatHot3DLook,       // 12
      kOvalLook,            // 13
      kGlossGradientLook,   // 14
  });
  static_assert(std::tuple_size_v<decltype(table)> == kLookCount, "one entry per ButtonType");
  return table;
}

}  // namespace

void PaintLook(PaintContext& ctx, Branch branch) {
  const std::int32_t type = ctx.s.buttonType;
  if (type < 0 || static_cast<std::size_t>(type) >= kLookCount) return;
  const LookPainters& look = LookTable()[static_cast<std::size_t>(type)];
  void (*const paint)(PaintContext&) = branch == Branch::Up     ? look.up
                                       : branch == Branch::Down ? look.down
                                                                : look.disabled;
  if (paint) paint(ctx);
}

void Bevel(PaintContext& ctx, std::int16_t inset, gdi::COLORREF outerTopLeft,
           gdi::COLORREF outerBottomRight, gdi::COLORREF innerTopLeft,
           gdi::COLORREF innerBottomRight) {
  DrawFrame(ctx.dc, ctx.W(), ctx.H(), outerTopLeft, outerBottomRight, innerTopLeft,
            innerBottomRight, inset, false);
}

void Ring(PaintContext& ctx, std::int16_t inset, gdi::COLORREF topLeft, gdi::COLORREF bottomRight) {
  DrawFrame(ctx.dc, ctx.W(), ctx.H(), topLeft, bottomRight, 0, 0, inset, true);
}

void PaintCorners(PaintContext& ctx, gdi::COLORREF color) {
  const std::int32_t w = ctx.W(), h = ctx.H();
  PutPixel(ctx.dc, 1, 1, color);
  PutPixel(ctx.dc, 1, h - 2, color);
  PutPixel(ctx.dc, w - 2, 1, color);
  PutPixel(ctx.dc, w - 2, h - 2, color);
}

}  // namespace vemo
