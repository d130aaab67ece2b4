// DrawButton, the one redraw entry: the frame every look shares.
#include "button/paint/caption.h"
#include "button/paint/face_cache.h"
#include "button/paint/paint_context.h"
#include "button/paint/paint_rules.h"
#include "button/paint/picture.h"
#include "button/paint/primitives.h"
#include "button/paint/styles.h"
#include "button/vemo_xp_button.h"

namespace vemo {

namespace {

// One paint, drawn from `paint` alone: the face, the look with its caption, the picture.
void Paint(gdi::HDC dc, const ButtonPaint& paint, const forms::Font* font, PaintRecord& record) {
  // face, where the look does not paint over it before anything reads it
  switch (FaceCoverOf(paint)) {
    case FaceCover::None:
      DrawRect(dc, 0, 0, paint.s.ctlWidth, paint.s.ctlHeight, paint.colors.clrFace, false);
      break;
    case FaceCover::BelowTopRow:
      DrawRect(dc, 0, 0, paint.s.ctlWidth, 1, paint.colors.clrFace, false);
      break;
    case FaceCover::Whole:
      break;
  }
  PaintContext ctx(dc, paint, font, record);
  PaintLook(ctx);
  DrawPicture(dc, paint, record.caption);
}

Branch BranchOf(const ButtonState& s, PaintState state) {
  if (!s.enabled) return Branch::Disabled;
  return state == PaintState::Up ? Branch::Up : Branch::Down;
}

}  // namespace

void VemoXPButton::DrawButton(PaintState state, RepaintPolicy policy) {
  // A toggle that is on always paints pressed.
  if (s_.checkBoxBehaviour && s_.value) state = PaintState::Pressed;
  // Mouse moves ask for a paint on every move; an unchanged look is turned away here.
  if (policy == RepaintPolicy::IfChanged && s_.captionVersion == s_.lastCaptionVersion &&
      state == s_.lastState) {
    return;
  }
  if (s_.ctlHeight == 0 || !s_.canRedraw) return;
  PaintButton(state);
}

[[gnu::noinline]] void VemoXPButton::PaintButton(PaintState state) {
  const bool pressChanged = state != s_.lastState;
  const auto parentColors = [this] { return QueryParentColors(); };
  ButtonPaint paint(s_);
  paint.state = state;
  paint.branch = BranchOf(s_, state);
  PaintRecord record{.state = state, .caption = s_.lastCaptionState};
  // The custom scheme's hover look derives its whole palette from BackOver as the face.
  if (s_.isOver && s_.colorScheme == SchemeCustom) {
    paint.colors = PaletteOf(s_, s_.backOver, parentColors);
    record.hoverPalette = true;
  }
  if (LookOf(s_.buttonType).showsDefault) paint.asDefault = DisplayAsDefault();
  const forms::FontPtr font = SurfaceFont();
  const FaceCache::Inputs inputs(paint, font.get(), {hDC(), SurfaceImage(), SurfaceBackColor()});
  if (faces_->Replay(inputs, record)) {
    MarkSurfaceChanged();
  } else {
    // The face and the look paint every pixel a clear would, unless the surface is larger.
    if (ScaleWidth() > s_.ctlWidth || ScaleHeight() > s_.ctlHeight) {
      Cls();
    } else {
      MarkSurfaceChanged();
    }
    Paint(hDC(), paint, font.get(), record);
    faces_->Keep(inputs, record);
  }
  KeepPaintRecord(s_, record, parentColors);
  if (pressChanged) AccessChanged();  // the pressed state a reader sees
}

}  // namespace vemo
