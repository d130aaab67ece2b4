// A painter's view of one paint: the value it draws from, and the caption look it drew, which
// the paint hands back to DrawButton (paint_rules.h). Painters never write the control's state:
// they see it only through a const ButtonPaint.
#pragma once

#include <cstdint>

#include "button/paint/button_paint.h"
#include "button/paint/color.h"
#include "button/paint/paint_rules.h"
#include "button/paint/palette.h"
#include "platform/forms/controls/font.h"
#include "platform/gdi/gdi.h"

namespace vemo {

class PaintContext {
 public:
  // `font` is the control's font, for the bold caption; null for none.
  PaintContext(gdi::HDC surface, const ButtonPaint& paint, const forms::Font* font,
               PaintRecord& record)
      : dc(surface), p(paint), s(paint.s), c(paint.colors), font_(font), record_(record) {}
  PaintContext(const PaintContext&) = delete;
  PaintContext& operator=(const PaintContext&) = delete;

  // The caption in `look` (DrawCaption), noted as the caption look this paint drew.
  void Caption(CaptionLook look);
  // The same with a bold copy of the control's font, in rectangles laid out for it.
  void BoldCaption(CaptionLook look);
  // The same with `pressedFace` as clrFaceLight, the base of the caption effect.
  void CaptionOnPressedFace(gdi::COLORREF pressedFace, CaptionLook look);

  std::int32_t W() const { return s.ctlWidth; }
  std::int32_t H() const { return s.ctlHeight; }
  // The up look's caption: hovered while the mouse is over the control.
  CaptionLook UpCaption() const { return s.isOver ? CaptionLook::Hovered : CaptionLook::Normal; }
  gdi::COLORREF Shift(gdi::COLORREF color, std::int32_t amount) const {
    return vemo::Shift(s, color, amount);
  }
  gdi::COLORREF ShiftBlueProportional(gdi::COLORREF color, std::int32_t amount) const {
    return vemo::ShiftBlueProportional(s, color, amount);
  }

  const gdi::HDC dc;
  const ButtonPaint& p;
  const ButtonState& s;
  const ButtonPalette& c;

 private:
  void Draw(const ButtonPaint& paint, CaptionLook look);

  const forms::Font* font_;
  PaintRecord& record_;
};

}  // namespace vemo
