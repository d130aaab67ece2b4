// The control's own rules that write its state while it paints. They live here, together, so
// that no painter and no drawing helper ever writes state: painters read a const ButtonState
// and reach these rules through their PaintContext.
#pragma once

#include <cstdint>
#include <functional>

#include "button/button_state.h"
#include "button/codes.h"
#include "button/paint/palette.h"
#include "platform/forms/controls/font.h"

namespace vemo {

// What a paint remembers, so that an identical request can be turned away.
void RecordPaintedState(ButtonState& s, PaintState state);

// The caption drawn in `look` and remembered as the look last drawn (a picture behind the
// caption draws it again in that look).
void DrawRecordedCaption(gdi::HDC dc, ButtonState& s, CaptionLook look);

// The default button's bold caption: drawn with a bold copy of `font`, in rectangles laid out for
// it, then laid out again for the stored font, which never changes.
void DrawBoldCaption(gdi::HDC dc, ButtonState& s, const forms::FontPtr& font, CaptionLook look);

// The pressed cut-corner look draws its caption effect from the pressed face: clrFaceLight holds
// `pressedFace` while the caption is drawn and gets its palette value back afterwards.
void DrawCaptionOnPressedFace(gdi::HDC dc, ButtonState& s, gdi::COLORREF pressedFace,
                              CaptionLook look);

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

}  // namespace vemo
