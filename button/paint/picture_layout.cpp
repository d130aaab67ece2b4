// Where the picture goes: its size in pixels, and its place against the caption.
#include <string_view>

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

void VemoXPButton::CalcPicturePos() {
  if (!s_.pictureNormal && !s_.pictureOver) return;
  if (!IsBlank(s_.caption) && s_.picturePosition != 4) {
    switch (s_.picturePosition) {
      case 0:
        s_.picX = s_.rcCaption.left - s_.picW - 4;
        s_.picY = (s_.ctlHeight - s_.picH) / 2;
        break;
      case 1:
        s_.picX = s_.rcCaption.right + 4;
        s_.picY = (s_.ctlHeight - s_.picH) / 2;
        break;
      case 2:
        s_.picX = (s_.ctlWidth - s_.picW) / 2;
        s_.picY = s_.rcCaption.top - s_.picH - 2;
        break;
      case 3:
        s_.picX = (s_.ctlWidth - s_.picW) / 2;
        s_.picY = s_.rcCaption.bottom + 2;
        break;
      default:
        break;
    }
    return;
  }
  s_.picX = (s_.ctlWidth - s_.picW) / 2;
  s_.picY = (s_.ctlHeight - s_.picH) / 2;
}

}  // namespace vemo
