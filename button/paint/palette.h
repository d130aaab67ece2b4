// The control's palette: every colour it paints with, derived from its colour scheme.
#pragma once

#include <functional>

#include "button/button_state.h"
#include "platform/gdi/gdi.h"

namespace vemo {

enum ColorSchemeKind : std::int32_t {
  SchemeSystem = 1,
  SchemeCustom = 2,
  SchemeClassic = 3,
  SchemeParent = 4,
};

// The background and text colours of the parent window's device context; CLR_INVALID where
// the parent could not be asked.
struct ParentColors {
  gdi::COLORREF back = gdi::CLR_INVALID;
  gdi::COLORREF text = gdi::CLR_INVALID;
};

// ShiftColor as the control applies it, under its SoftBevel: blue shifted like red and green, or
// in proportion to itself.
gdi::COLORREF Shift(const ButtonState& s, gdi::COLORREF color, std::int32_t amount);
gdi::COLORREF ShiftBlueProportional(const ButtonState& s, gdi::COLORREF color, std::int32_t amount);

// The light face SetColors derives from `face` for the current ButtonType.
gdi::COLORREF FaceLight(const ButtonState& s, gdi::COLORREF face);

// The palette of `s`'s ColorScheme, colour properties, SoftBevel and ButtonType, with
// `backColor` standing for BackColor. `parentColors` is asked only for the parent scheme.
ButtonPalette PaletteOf(const ButtonState& s, std::uint32_t backColor,
                        const std::function<ParentColors()>& parentColors);

// Recomputes every palette field of `s` (PaletteOf its own BackColor).
void SetColors(ButtonState& s, const std::function<ParentColors()>& parentColors);

}  // namespace vemo
