#include "button/paint/paint_rules.h"

#include <utility>

#include "button/paint/caption.h"
#include "button/paint/color.h"

namespace vemo {

void RecordPaintedState(ButtonState& s, std::uint8_t state) {
  s.lastState = state;
  s.lastCaption = s.caption;
}

HoverPalette::HoverPalette(ButtonState& s, std::function<ParentColors()> parentColors)
    : s_(s), parentColors_(std::move(parentColors)) {
  if (!s_.isOver || s_.colorScheme != SchemeCustom) return;
  active_ = true;
  keptBackColor_ = s_.backColor;
  s_.backColor = s_.backOver;
  SetColors(s_, parentColors_);
}

HoverPalette::~HoverPalette() {
  if (!active_) return;
  s_.backColor = keptBackColor_;
  SetColors(s_, parentColors_);
}

void DrawCaptionOnPressedFace(gdi::HDC dc, ButtonState& s, gdi::COLORREF pressedFace,
                              std::uint8_t code) {
  s.clrFaceLight = pressedFace;
  DrawCaption(dc, s, code);
  s.clrFaceLight = ShiftColor(s.clrFace, 48, false, s.softBevel);
}

}  // namespace vemo
