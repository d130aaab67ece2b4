// How many device pixels the calculator draws per logical pixel, chosen as the desktop asks.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace app {

struct ScaleChoice {
  int scale = 1;
  std::string source;  // "--scale", "GDK_SCALE", "QT_SCALE_FACTOR", "Xft.dpi" or "default"
};

// --scale when given; otherwise GDK_SCALE, then QT_SCALE_FACTOR rounded, then the X resource
// Xft.dpi / 96 rounded; 1 when none is set. A value that is not a positive number is passed over;
// the rest are rounded half up and kept within 1 to 8. `getenv` reads a variable (null when
// unset); `readXResources` gives the X server's resource database as text (empty without one),
// and is called only when neither variable decides, since it talks to the X server.
ScaleChoice ChooseScale(std::optional<int> option,
                        const std::function<const char*(const char*)>& getenv,
                        const std::function<std::string()>& readXResources);

}  // namespace app
