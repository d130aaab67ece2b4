// The picture of a button in its up (0), pressed (1) and disabled (2) looks.
#pragma once

#include <cstdint>

#include "button/button_state.h"
#include "button/codes.h"
#include "platform/gdi/gdi.h"

namespace vemo {

// picX and picY: the picture placed against the caption (rcCaption), or centred when the caption
// is blank or the picture lies behind it.
void PlacePicture(ButtonState& s);

// Draws the picture in `state` after the look and its caption; behind the caption, the caption
// is drawn again on top in the look last drawn.
void DrawPicture(gdi::HDC dc, const ButtonState& s, PictureState state);

}  // namespace vemo
