// The control's codes by name, each with a fixed number (a property's value, a painter's state).
#pragma once

#include <cstdint>

namespace vemo {

// What DrawButton paints: the up look (normal or hovered, by isOver) or the pressed one.
enum class PaintState : std::uint8_t { Up = 0, Pressed = 2 };

// Whether DrawButton paints a look it painted last time again (state and caption unchanged).
enum class RepaintPolicy : bool { IfChanged = false, Force = true };

// The caption's looks (the state codes of DrawCaption).
enum class CaptionLook : std::uint8_t {
  Normal = 0,
  Hovered = 1,
  Pressed = 2,
  DisabledEngraved = 3,        // light copy below right, shadow on top
  DisabledFlat = 4,            // shadow only
  DisabledOnLightFace = 5,     // a darker shade of the light face
  DisabledEngravedOnFace = 6,  // light copy below right, face colour on top
  PressedGloss = 7,            // dark copy below right, highlight on top
};

// SpecialEffect: copies of the caption and the picture drawn around them. The property takes any
// value: one below 1 draws none, one above 3 a shadow.
enum class SpecialEffect : std::int32_t {
  None = 0,
  Raised = 1,  // a light copy above left, a dark one below right
  Sunken = 2,  // a dark copy above left, a light one below right
  Shadow = 3,  // a dark copy below right
};

// The effect a stored SpecialEffect draws.
constexpr SpecialEffect EffectOf(SpecialEffect stored) {
  if (stored < SpecialEffect::None) return SpecialEffect::None;
  if (stored > SpecialEffect::Shadow) return SpecialEffect::Shadow;
  return stored;
}

// PicturePosition: where the picture goes against the caption. The property takes any value;
// one without a name here has no layout of its own.
enum class PicturePosition : std::int32_t { Left = 0, Right = 1, Above = 2, Below = 3, Behind = 4 };

// How far the pressed look moves the caption and the picture, right and down, in pixels.
inline constexpr std::int32_t kPressedShift = 1;

}  // namespace vemo
