// The looks, one set of painters per ButtonType. The frame has already filled the face; a
// painter draws the rest of its look for one branch.
#pragma once

#include <cstddef>

#include "button/paint/paint_context.h"

namespace vemo {

// A look's painter per branch; a null painter draws nothing beyond the face.
struct LookPainters {
  void (*up)(PaintContext&) = nullptr;
  void (*down)(PaintContext&) = nullptr;
  void (*disabled)(PaintContext&) = nullptr;
};

// ButtonType runs 0..14; any other value has no look.
constexpr std::size_t kLookCount = 15;

// The current ButtonType's painter for `branch`, if it has one.
void PaintLook(PaintContext& ctx, Branch branch);

// The individual looks (each in a file of its own).
extern const LookPainters kOutlinedBevelLook;   // 1
extern const LookPainters kClassic3DLook;       // 2
extern const LookPainters kWindowsXPLook;       // 3
extern const LookPainters kCutCornerBevelLook;  // 4
extern const LookPainters kEtchedLook;          // 5
extern const LookPainters kPlainBevelLook;      // 6
extern const LookPainters kThin3DLook;          // 7
extern const LookPainters kFlatHotThinLook;     // 8
extern const LookPainters kFlatSelectionLook;   // 9
extern const LookPainters kTransparentLook;     // 11
extern const LookPainters kFlatHot3DLook;       // 12
extern const LookPainters kOvalLook;            // 13
extern const LookPainters kGlossGradientLook;   // 14

// The frame looks' edges: two rings (outer, then inner colours), or the outer ring alone.
// `inset` 0 puts the outer ring on the outermost pixels, -1 one pixel in.
void Bevel(PaintContext& ctx, std::int16_t inset, gdi::COLORREF outerTopLeft,
           gdi::COLORREF outerBottomRight, gdi::COLORREF innerTopLeft,
           gdi::COLORREF innerBottomRight);
void Ring(PaintContext& ctx, std::int16_t inset, gdi::COLORREF topLeft, gdi::COLORREF bottomRight);

// The four pixels just inside the cut corners of the rounded looks.
void PaintCorners(PaintContext& ctx, gdi::COLORREF color);

}  // namespace vemo
