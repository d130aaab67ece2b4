// DrawButton, the one redraw entry: the frame every look shares.
#include "button/paint/caption.h"
#include "button/paint/paint_rules.h"
#include "button/paint/picture.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"
#include "button/vemo_xp_button.h"

namespace vemo {

// The control as a painter sees it: its state to read, and its rules for the captions.
class ButtonPaintContext final : public PaintContext {
 public:
  explicit ButtonPaintContext(VemoXPButton& control)
      : PaintContext(control.hDC(), control.s_), control_(control) {}

  bool DisplayAsDefault() override { return control_.Ambient().displayAsDefault; }
  void Caption(CaptionLook look) override { DrawRecordedCaption(dc, control_.s_, look); }
  void BoldCaption(CaptionLook look) override {
    DrawBoldCaption(dc, control_.s_, control_.SurfaceFont(), look);
  }
  void CaptionOnPressedFace(gdi::COLORREF pressedFace, CaptionLook look) override {
    DrawCaptionOnPressedFace(dc, control_.s_, pressedFace, look);
  }

 private:
  VemoXPButton& control_;
};

void VemoXPButton::DrawButton(PaintState state, RepaintPolicy policy) {
  // A toggle that is on always paints pressed.
  if (s_.checkBoxBehaviour && s_.value) state = PaintState::Pressed;
  // Mouse moves ask for a paint on every move; an unchanged look is turned away here.
  if (policy == RepaintPolicy::IfChanged && s_.caption == s_.lastCaption &&
      static_cast<std::uint8_t>(state) == s_.lastState) {
    return;
  }
  if (s_.ctlHeight == 0 || !s_.canRedraw) return;

  RecordPaintedState(s_, state);
  Cls();
  const HoverPalette hover(s_, [this] { return QueryParentColors(); });
  const gdi::HDC dc = hDC();
  DrawRect(dc, 0, 0, s_.ctlWidth, s_.ctlHeight, s_.clrFace, false);  // face

  ButtonPaintContext ctx(*this);
  if (!s_.enabled) {
    PaintLook(ctx, Branch::Disabled);
    DrawPicture(dc, s_, PictureState::Disabled);
  } else if (state == PaintState::Up) {
    PaintLook(ctx, Branch::Up);
    DrawPicture(dc, s_, PictureState::Up);
  } else {
    PaintLook(ctx, Branch::Down);
    DrawPicture(dc, s_, PictureState::Pressed);
  }
}

}  // namespace vemo
