#include "button/paint/styles.h"

#include "button/paint/primitives.h"

namespace vemo {

const std::array<StylePainter, kStyleTableSize>& StyleTable() {
  static constexpr std::array<StylePainter, kStyleTableSize> table = {
      nullptr,              // 0: no look of its own
      nullptr,              // 1 OutlinedBevel
      nullptr,              // 2 Classic3D
      PaintWindowsXP,       // 3
      PaintCutCornerBevel,  // 4
      nullptr,              // 5 Etched
      nullptr,              // 6 PlainBevel
      nullptr,              // 7 Thin3D
      nullptr,              // 8 FlatHotThin
      nullptr,              // 9 FlatSelection
      nullptr,              // 10 FaceOnly: the face is its whole look
      nullptr,              // 11 Transparent
      nullptr,              // 12 FlatHot3D
      nullptr,              // 13 Oval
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

void PaintCorners(PaintContext& ctx, gdi::COLORREF color) {
  const std::int32_t w = ctx.W(), h = ctx.H();
  PutPixel(ctx.dc, 1, 1, color);
  PutPixel(ctx.dc, 1, h - 2, color);
  PutPixel(ctx.dc, w - 2, 1, color);
  PutPixel(ctx.dc, w - 2, h - 2, color);
}

}  // namespace vemo
