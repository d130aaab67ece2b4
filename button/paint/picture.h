// The picture of a button in its up (0), pressed (1) and disabled (2) looks.
#pragma once

#include <cstdint>

#include "button/button_state.h"
#include "platform/gdi/gdi.h"

namespace vemo {

// Draws the picture for `code` after the look and its caption; with PicturePosition 4 the
// caption is drawn again on top, in the state last drawn.
void DrawPicture(gdi::HDC dc, ButtonState& s, std::uint8_t code);

}  // namespace vemo
