#include "button/paint/paint_rules.h"

namespace vemo {

void KeepPaintRecord(ButtonState& s, const PaintRecord& record,
                     const std::function<ParentColors()>& parentColors) {
  s.lastState = record.state;
  s.lastCaption = s.caption;
  s.lastCaptionVersion = s.captionVersion;
  s.lastCaptionState = record.caption;
  if (record.pressedFace) s.clrFaceLight = FaceLight(s, s.clrFace);
  if (record.hoverPalette) SetColors(s, parentColors);
}

}  // namespace vemo
