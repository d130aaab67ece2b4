#include "platform/forms/units/units.h"

namespace forms {

namespace {
// Units per pixel of each scale mode.
double PerPixel(ScaleMode mode) {
  switch (mode) {
    case ScaleMode::Twips:
      return kTwipsPerPixel;
    case ScaleMode::Points:
      return 72.0 / kDotsPerInch;
    case ScaleMode::Pixels:
      return 1.0;
    case ScaleMode::Himetric:
      return 2540.0 / kDotsPerInch;
  }
  return 1.0;
}
}  // namespace

double ConvertScale(double value, ScaleMode from, ScaleMode to) {
  return value / PerPixel(from) * PerPixel(to);
}

}  // namespace forms
