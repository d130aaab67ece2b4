// Colour arithmetic shared by the palette and the painters. Colours are 0x00BBGGRR.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi.h"

namespace vemo {

// Adds `amount` to every channel, clamped in the direction of the amount. With `softBevel` the
// amount is halved first (toward zero). Only blue can be proportional: B + B * amount / 192.
gdi::COLORREF ShiftColor(gdi::COLORREF color, std::int32_t amount, bool blueProportional,
                         bool softBevel);

// Moves every channel toward white: amount + (255 - amount) * C / 255, limited to 0..255.
gdi::COLORREF LightenColor(gdi::COLORREF color, std::int32_t amount);

// An OLE colour (plain RGB or 0x80000000 + a system colour index) as RGB; black when it cannot
// be translated.
gdi::COLORREF TranslateColor(std::uint32_t oleColor);

}  // namespace vemo
