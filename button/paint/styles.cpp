#include "button/paint/styles.h"

#include "button/paint/primitives.h"

namespace vemo {

const std::array<StylePainter, kStyleTableSize>& StyleTable() {
  static constexpr std::array<StylePainter, kStyleTableSize> table = {
      nullptr,              // 0: no look of its own
      PaintOutlinedBevel,   // 1
      PaintClassic3D,       // 2
      PaintWindowsXP,       // 3
      PaintCutCornerBevel,  // 4
      PaintEtched,          // 5
      PaintPlainBevel,      // 6
      PaintThin3D,          // 7
      PaintFlatHotThin,     // 8
      PaintFlatSelection,   // 9
      nullptr,              // 10 FaceOnly: the face is its whole look
      PaintTransparent,     // 11
      PaintFlatHot3D,       // 12
      PaintOval,            // 13
      PaintGlossGradient,   // 14
  };
  static_assert(table.size() == 15, "one entry per ButtonType 0..14");
  return table;
}

void PaintStyle(PaintContext& ctx, Branch branch) {
  const std::int32_t type = ctx.s.buttonType;
  if (type < 0 || static_cast<std::size_t>(type) >= kStyleTableSize) return;
  if (const StylePainter paint = StyleTable()[static_cast<std::size_t>(type)]) paint(ctx, branch);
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
