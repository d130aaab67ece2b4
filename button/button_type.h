// The values of ButtonType that select a look. The property takes any 32-bit value; every value
// without a name here paints as FaceOnly.
#pragma once

#include <cstdint>

namespace vemo {

enum ButtonTypeKind : std::int32_t {
  TypeOutlinedBevel = 1,
  TypeClassic3D = 2,
  TypeWindowsXP = 3,
  TypeCutCornerBevel = 4,
  TypeEtched = 5,
  TypePlainBevel = 6,
  TypeThin3D = 7,
  TypeFlatHotThin = 8,
  TypeFlatSelection = 9,
  TypeFaceOnly = 10,
  TypeTransparent = 11,
  TypeFlatHot3D = 12,
  TypeOval = 13,
  TypeGlossGradient = 14,
};

}  // namespace vemo
