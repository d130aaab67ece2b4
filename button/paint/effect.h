// The copies SpecialEffect draws around a caption or a picture, one routine for both.
#pragma once

#include <cstdint>

#include "button/button_state.h"
#include "button/codes.h"
#include "button/paint/palette.h"
#include "platform/gdi/gdi.h"

namespace vemo {

// Shades the copies from `base` and hands each to `copy(offset, color)`, which draws it moved
// `offset` pixels right and down.
template <typename Copy>
void DrawEffectCopies(const ButtonState& s, gdi::COLORREF base, Copy&& copy) {
  const SpecialEffect effect = EffectOf(s.specialEffect);
  if (effect == SpecialEffect::None) return;
  const bool sunken = effect == SpecialEffect::Sunken;
  copy(1, Shift(s, base, sunken ? 40 : -40));
  if (effect != SpecialEffect::Shadow) copy(-1, Shift(s, base, sunken ? -40 : 40));
}

}  // namespace vemo
