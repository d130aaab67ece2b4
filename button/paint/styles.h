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
void PaintWindowsXP(PaintContext& ctx, Branch branch);       // 3
void PaintCutCornerBevel(PaintContext& ctx, Branch branch);  // 4
void PaintGlossGradient(PaintContext& ctx, Branch branch);   // 14

// The four pixels just inside the cut corners of the rounded looks.
void PaintCorners(PaintContext& ctx, gdi::COLORREF color);

}  // namespace vemo
