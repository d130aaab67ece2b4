// The X server's resource database (what xrdb -query prints), read before any window opens.
#pragma once

#include <string>

namespace app::cli {

// The RESOURCE_MANAGER text of the display that DISPLAY names; empty when DISPLAY is unset, the
// server cannot be reached or it holds no resources.
std::string ReadXResources();

}  // namespace app::cli
