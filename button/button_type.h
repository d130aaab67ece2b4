// The values of ButtonType that select a look. The property takes any 32-bit value; 0 and every
// value without a name here paint as FaceOnly.
#pragma once

#include <algorithm>
#include <cstdint>

namespace vemo {

// Every look by name and ButtonType: the one list that the names, the painters, the rows and
// their count come from.
// clang-format off
#define VEMO_BUTTON_LOOKS(X) \
  X(OutlinedBevel, 1)        \
  X(Classic3D, 2)            \
  X(WindowsXP, 3)            \
  X(CutCornerBevel, 4)       \
  X(Etched, 5)               \
  X(PlainBevel, 6)           \
  X(Thin3D, 7)               \
  X(FlatHotThin, 8)          \
  X(FlatSelection, 9)        \
  X(FaceOnly, 10)            \
  X(Transparent, 11)         \
  X(FlatHot3D, 12)           \
  X(Oval, 13)                \
  X(GlossGradient, 14)

#define VEMO_LOOK_NAME(name, number) Type##name = (number),
#define VEMO_LOOK_NUMBER(name, number) , (number)
// clang-format on

enum ButtonTypeKind : std::int32_t { VEMO_BUTTON_LOOKS(VEMO_LOOK_NAME) };

// The rows run over ButtonType 0 to kLookCount - 1.
inline constexpr std::int32_t kLookCount = std::max({0 VEMO_BUTTON_LOOKS(VEMO_LOOK_NUMBER)}) + 1;

#undef VEMO_LOOK_NAME
#undef VEMO_LOOK_NUMBER

}  // namespace vemo
