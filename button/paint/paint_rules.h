// The control's own rules that write its state while it paints. They live here, together, so
// that no drawing helper ever writes state.
#pragma once

#include <cstdint>
#include <functional>

#include "button/button_state.h"
#include "button/paint/palette.h"

namespace vemo {

// What a paint remembers, so that an identical request can be turned away.
void RecordPaintedState(ButtonState& s, std::uint8_t state);

// The custom scheme's hover look: for the length of one paint BackColor holds BackOver and the
// whole palette derives from it; BackColor and the palette are put back afterwards.
class HoverPalette {
 public:
  HoverPalette(ButtonState& s, std::function<ParentColors()> parentColors);
  ~HoverPalette();
  HoverPalette(const HoverPalette&) = delete;
  HoverPalette& operator=(const HoverPalette&) = delete;

 private:
  ButtonState& s_;
  std::function<ParentColors()> parentColors_;
  bool active_ = false;
  std::uint32_t keptBackColor_ = 0;
};

// The pressed cut-corner look draws its caption effect from the pressed face: clrFaceLight holds
// `pressedFace` while the caption is drawn and gets its palette value back afterwards.
void DrawCaptionOnPressedFace(gdi::HDC dc, ButtonState& s, gdi::COLORREF pressedFace,
                              std::uint8_t code);

}  // namespace vemo
