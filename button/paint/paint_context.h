// What a look's painter works with: the surface, the control's state to read, and the few things
// it must ask the control for. Painters never write the state; the captions they draw are
// recorded by the control's own rules (paint_rules.h).
#pragma once

#include <cstdint>

#include "button/button_state.h"
#include "button/codes.h"
#include "button/paint/color.h"
#include "button/paint/palette.h"
#include "platform/gdi/gdi.h"

namespace vemo {

enum class Branch { Up, Down, Disabled };

class PaintContext {
 public:
  PaintContext(gdi::HDC surface, const ButtonState& state) : dc(surface), s(state) {}
  PaintContext(const PaintContext&) = delete;
  PaintContext& operator=(const PaintContext&) = delete;

  // The container shows this control as its default button.
  virtual bool DisplayAsDefault() = 0;
  // The caption in `look` (DrawCaption), remembered as the caption look last drawn.
  virtual void Caption(CaptionLook look) = 0;
  // The same with a bold copy of the control's font, laid out for it; the stored font and the
  // layout are as before when it returns.
  virtual void BoldCaption(CaptionLook look) = 0;
  // The same with clrFaceLight, the base of the caption effect, standing for `pressedFace` while
  // the caption is drawn.
  virtual void CaptionOnPressedFace(gdi::COLORREF pressedFace, CaptionLook look) = 0;

  std::int32_t W() const { return s.ctlWidth; }
  std::int32_t H() const { return s.ctlHeight; }
  // The up look's caption: hovered while the mouse is over the control.
  CaptionLook UpCaption() const { return s.isOver ? CaptionLook::Hovered : CaptionLook::Normal; }
  gdi::COLORREF Shift(gdi::COLORREF c, std::int32_t amount) const {
    return vemo::Shift(s, c, amount);
  }
  gdi::COLORREF ShiftBlueProportional(gdi::COLORREF c, std::int32_t amount) const {
    return vemo::ShiftBlueProportional(s, c, amount);
  }

  const gdi::HDC dc;
  const ButtonState& s;

 protected:
  ~PaintContext() = default;
};

}  // namespace vemo
