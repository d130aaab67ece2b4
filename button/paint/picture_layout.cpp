// Where the picture goes: its size in pixels, and its place against the caption.
#include <string_view>

#include "button/paint/picture.h"
#include "button/paint/rounding.h"
#include "button/vemo_xp_button.h"

namespace vemo {

namespace {

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

void VemoXPButton::CalcPictureSize() {
  if (!s_.pictureNormal) {
    s_.picW = 0;
    s_.picH = 0;
    return;
  }
  const auto toPixels = [](float px) { return RoundHalfEven(static_cast<double>(px)); };
  s_.picW = toPixels(ScaleX(static_cast<float>(s_.pictureNormal->Width()),
                            forms::ScaleMode::Himetric, forms::ScaleMode::Pixels));
  s_.picH = toPixels(ScaleY(static_cast<float>(s_.pictureNormal->Height()),
                            forms::ScaleMode::Himetric, forms::ScaleMode::Pixels));
}

void PlacePicture(ButtonState& s) {
  if (!s.pictureNormal && !s.pictureOver) return;
  const PicturePosition position = PositionOf(s);
  if (!IsBlank(s.caption) && position != PicturePosition::Behind) {
    switch (position) {
      case PicturePosition::Left:
        s.picX = s.rcCaption.left - s.picW - 4;
        s.picY = (s.ctlHeight - s.picH) / 2;
        break;
      case PicturePosition::Right:
        s.picX = s.rcCaption.right + 4;
        s.picY = (s.ctlHeight - s.picH) / 2;
        break;
      case PicturePosition::Above:
        s.picX = (s.ctlWidth - s.picW) / 2;
        s.picY = s.rcCaption.top - s.picH - 2;
        break;
      case PicturePosition::Below:
        s.picX = (s.ctlWidth - s.picW) / 2;
        s.picY = s.rcCaption.bottom + 2;
        break;
      default:
        break;
    }
    return;
  }
  s.picX = (s.ctlWidth - s.picW) / 2;
  s.picY = (s.ctlHeight - s.picH) / 2;
}

}  // namespace vemo
