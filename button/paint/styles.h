// The looks, one painter per ButtonType. The frame has already filled the face; a painter draws
// the rest of its look for one branch.
#pragma once

#include <array>
#include <cstddef>

#include "button/paint/paint_context.h"

namespace vemo {

using StylePainter = void (*)(PaintContext&, Branch);

// Indexed by ButtonType 0..14; a null entry draws nothing beyond the face.
constexpr std::size_t kStyleTableSize = 15;
const std::array<StylePainter, kStyleTableSize>& StyleTable();

// The painter of the current ButtonType, if it has one.
void PaintStyle(PaintContext& ctx, Branch branch);

// The individual looks (each in a file of its own).
void PaintOutlinedBevel(PaintContext& ctx, Branch branch);   // 1
void PaintClassic3D(PaintContext& ctx, Branch branch);       // 2
void PaintWindowsXP(PaintContext& ctx, Branch branch);       // 3
void PaintCutCornerBevel(PaintContext& ctx, Branch branch);  // 4
void PaintEtched(PaintContext& ctx, Branch branch);          // 5
void PaintPlainBevel(PaintContext& ctx, Branch branch);      // 6
void PaintThin3D(PaintContext& ctx, Branch branch);          // 7
void PaintFlatHotThin(PaintContext& ctx, Branch branch);     // 8
void PaintFlatSelection(PaintContext& ctx, Branch branch);   // 9
void PaintTransparent(PaintContext& ctx, Branch branch);     // 11
void PaintFlatHot3D(PaintContext& ctx, Branch branch);       // 12
void PaintOval(PaintContext& ctx, Branch branch);            // 13
void PaintGlossGradient(PaintContext& ctx, Branch branch);   // 14

// "bevel k: a, b, c, d" and "ring k: a, b" of the frame looks.
void Bevel(PaintContext& ctx, std::int16_t inset, gdi::COLORREF outerTopLeft,
           gdi::COLORREF outerBottomRight, gdi::COLORREF innerTopLeft,
           gdi::COLORREF innerBottomRight);
void Ring(PaintContext& ctx, std::int16_t inset, gdi::COLORREF topLeft, gdi::COLORREF bottomRight);

// The four pixels just inside the cut corners of the rounded looks.
void PaintCorners(PaintContext& ctx, gdi::COLORREF color);

}  // namespace vemo
