// The picture of a button in its up, pressed and disabled looks.
#pragma once

#include <cstdint>

#include "button/button_state.h"
#include "button/codes.h"
#include "button/paint/button_paint.h"
#include "platform/gdi/gdi.h"

namespace vemo {

// picX and picY: the picture placed against the caption (rcCaption), or centred when the caption
// is blank or the picture lies behind it.
void PlacePicture(ButtonState& s);

// Draws the picture in the paint's branch after the look and its caption; behind the caption,
// the caption is drawn again on top in `caption`, the look the paint drew it in.
void DrawPicture(gdi::HDC dc, const ButtonPaint& p, CaptionLook caption);

}  // namespace vemo
