// What a look's painter works with: the surface, the control's state, and the few things it
// must ask the control for.
#pragma once

#include <cstdint>

#include "button/button_state.h"
#include "button/paint/color.h"
#include "platform/gdi/gdi.h"

namespace vemo {

enum class Branch { Up, Down, Disabled };

class PaintContext {
 public:
  PaintContext(gdi::HDC surface, ButtonState& state) : dc(surface), s(state) {}
  PaintContext(const PaintContext&) = delete;
  PaintContext& operator=(const PaintContext&) = delete;

  // The container shows this control as its default button.
  virtual bool DisplayAsDefault() = 0;
  // The caption drawn with a bold copy of the control's font, laid out for it; the stored font
  // and the layout are as before when it returns.
  virtual void DrawBoldCaption(std::uint8_t code) = 0;

  std::int32_t W() const { return s.ctlWidth; }
  std::int32_t H() const { return s.ctlHeight; }
  // Caption code of the up look: 1 while hovered, else 0.
  std::uint8_t UpCaptionCode() const { return s.isOver ? 1 : 0; }
  // ShiftColor under the control's SoftBevel.
  gdi::COLORREF Shift(gdi::COLORREF c, std::int32_t amount) const {
    return ShiftColor(c, amount, false, s.softBevel);
  }
  gdi::COLORREF ShiftBlueProportional(gdi::COLORREF c, std::int32_t amount) const {
    return ShiftColor(c, amount, true, s.softBevel);
  }

  gdi::HDC dc;
  ButtonState& s;

 protected:
  ~PaintContext() = default;
};

}  // namespace vemo
