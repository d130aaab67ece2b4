// The window's shape: corner pixels cut away for the rounded looks, an ellipse for the oval.
#include "button/paint/styles.h"
#include "button/vemo_xp_button.h"
#include "platform/gdi/scoped.h"

namespace vemo {

namespace {

// One cut of the shape: `count` pixels side by side from (x, y). A pixel off the client area
// takes nothing away.
void Cut(gdi::HRGN shape, std::int32_t x, std::int32_t y, std::int32_t count) {
  const gdi::ScopedObject piece(gdi::CreateRectRgn(x, y, x + count, y + 1));
  gdi::CombineRgn(shape, shape, piece.get(), gdi::RGN_DIFF);
}

}  // namespace

void VemoXPButton::MakeRegion() {
  const std::int32_t w = s_.ctlWidth, h = s_.ctlHeight;
  switch (LookOf(s_.buttonType).shape) {
    case WindowShape::Ellipse:
      s_.shapeRgn = gdi::CreateEllipticRgn(0, 0, w, h);
      return;
    case WindowShape::CornerPixelsCut:
      s_.shapeRgn = gdi::CreateRectRgn(0, 0, w, h);
      Cut(s_.shapeRgn, 0, 0, 1);
      Cut(s_.shapeRgn, w - 1, 0, 1);
      Cut(s_.shapeRgn, 0, h - 1, 1);
      Cut(s_.shapeRgn, w - 1, h - 1, 1);
      return;
    case WindowShape::TwoCornersCut:
      s_.shapeRgn = gdi::CreateRectRgn(0, 0, w, h);
      Cut(s_.shapeRgn, 0, h - 1, 1);
      Cut(s_.shapeRgn, w - 1, 0, 1);
      return;
    case WindowShape::CornersRounded:
      s_.shapeRgn = gdi::CreateRectRgn(0, 0, w, h);
      Cut(s_.shapeRgn, 0, 0, 2);
      Cut(s_.shapeRgn, 0, 1, 1);
      Cut(s_.shapeRgn, w - 2, 0, 2);
      Cut(s_.shapeRgn, w - 1, 1, 1);
      Cut(s_.shapeRgn, 0, h - 1, 2);
      Cut(s_.shapeRgn, 0, h - 2, 1);
      Cut(s_.shapeRgn, w - 2, h - 1, 2);
      Cut(s_.shapeRgn, w - 1, h - 2, 1);
      return;
    case WindowShape::Rectangle:
      break;
  }
  s_.shapeRgn = gdi::CreateRectRgn(0, 0, w, h);
}

}  // namespace vemo
