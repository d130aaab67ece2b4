// DrawButton, the one redraw entry: the frame every look shares.
#include "button/paint/caption.h"
#include "button/paint/paint_rules.h"
#include "button/paint/picture.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"
#include "button/vemo_xp_button.h"
#include "platform/gdi/scoped.h"

namespace vemo {

// The control as a painter sees it.
class ButtonPaintContext final : public PaintContext {
 public:
  explicit ButtonPaintContext(VemoXPButton& control)
      : PaintContext(control.hDC(), control.s_), control_(control) {}

  bool DisplayAsDefault() override { return control_.Ambient().displayAsDefault; }

  void DrawBoldCaption(std::uint8_t code) override {
    const forms::FontPtr font = control_.SurfaceFont();
    if (!font) {
      DrawCaption(dc, s, code);
      return;
    }
    // A copy, so that the stored font never changes and no repaint is asked for meanwhile.
    const forms::FontPtr bold = font->Clone();
    bold->SetBold(true);
    {
      const gdi::ScopedSelection selection(dc, bold->Handle());
      control_.CalcRects();
      DrawCaption(dc, s, code);
    }
    control_.CalcRects();
  }

 private:
  VemoXPButton& control_;
};

void VemoXPButton::DrawButton(std::uint8_t state, bool force) {
  // A toggle that is on always paints pressed.
  if (s_.checkBoxBehaviour && s_.value) state = 2;
  // Mouse moves ask for a paint on every move; an unchanged look is turned away here.
  if (!force && s_.caption == s_.lastCaption && state == s_.lastState) return;
  if (s_.ctlHeight == 0 || !s_.canRedraw) return;

  RecordPaintedState(s_, state);
  Cls();
  const HoverPalette hover(s_, [this] { return QueryParentColors(); });
  const gdi::HDC dc = hDC();
  DrawRect(dc, 0, 0, s_.ctlWidth, s_.ctlHeight, s_.clrFace, false);  // face

  ButtonPaintContext ctx(*this);
  if (!s_.enabled) {
    PaintLook(ctx, Branch::Disabled);
    DrawPicture(dc, s_, 2);
  } else if (state == 0) {
    PaintLook(ctx, Branch::Up);
    DrawPicture(dc, s_, 0);
  } else if (state == 2) {
    PaintLook(ctx, Branch::Down);
    DrawPicture(dc, s_, 1);
  }
}

}  // namespace vemo
