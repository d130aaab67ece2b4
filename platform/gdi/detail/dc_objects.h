// What the DC code needs from the object table beyond objects.h.
#pragma once

#include "platform/gdi/detail/objects.h"

namespace gdi::detail {

// Selects the stock pen, brush, font (and for a memory DC the stock bitmap) into a new DC.
void SelectInitial(DeviceContext& dc);
// Gives up the DC's selections, so its objects become deletable, then frees the DC.
BOOL FreeDC(HDC dc);

}  // namespace gdi::detail
