// The control's own rules that write its state when it paints. A paint returns what they need as
// a PaintRecord and DrawButton applies it here, in one place, once the paint is done; no painter
// and no drawing helper writes state.
#pragma once

#include <functional>

#include "button/button_state.h"
#include "button/codes.h"
#include "button/paint/palette.h"

namespace vemo {

struct PaintRecord {
  PaintState state = PaintState::Up;
  // The caption look drawn last; the one of an earlier paint while this one drew none.
  CaptionLook caption = CaptionLook::Normal;
  // The custom scheme's hover look painted with BackOver as BackColor: the palette is derived
  // afresh from BackColor.
  bool hoverPalette = false;
  // The pressed cut-corner caption drew its effect from the pressed face: clrFaceLight is
  // derived afresh from the face.
  bool pressedFace = false;
};

// Keeps what `record` says in `s`: the state painted and the caption it was painted with (so that
// an identical request can be turned away), the caption look, the palette rules. `parentColors`
// as for SetColors.
void KeepPaintRecord(ButtonState& s, const PaintRecord& record,
                     const std::function<ParentColors()>& parentColors);

}  // namespace vemo
