#include "button/paint/paint_rules.h"

#include <utility>

#include "button/paint/caption.h"
#include "platform/gdi/scoped.h"

namespace vemo {

void RecordPaintedState(ButtonState& s, PaintState state) {
  s.lastState = static_cast<std::uint8_t>(state);
  s.lastCaption = s.caption;
}

void DrawRecordedCaption(gdi::HDC dc, ButtonState& s, CaptionLook look) {
  s.lastCaptionState = static_cast<std::uint32_t>(look);
  DrawCaption(dc, s, look);
}

void DrawBoldCaption(gdi::HDC dc, ButtonState& s, const forms::FontPtr& font, CaptionLook look) {
  if (!font) {
    DrawRecordedCaption(dc, s, look);
    return;
  }
  // A copy, so that the stored font never changes and no repaint is asked for meanwhile.
  const forms::FontPtr bold = font->Clone();
  bold->SetBold(true);
  {
    const gdi::ScopedSelection selection(dc, bold->Handle());
    CalcRects(dc, s);
    DrawRecordedCaption(dc, s, look);
  }
  CalcRects(dc, s);
}

void DrawCaptionOnPressedFace(gdi::HDC dc, ButtonState& s, gdi::COLORREF pressedFace,
                              CaptionLook look) {
  s.clrFaceLight = pressedFace;
  DrawRecordedCaption(dc, s, look);
  s.clrFaceLight = FaceLight(s);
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

}  // namespace vemo
