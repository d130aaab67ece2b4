// ImageIndex: the normal picture taken from the image list by number.
#include "button/props/property_table.h"
#include "button/vemo_xp_button.h"
#include "platform/forms/error.h"

namespace vemo {

void VemoXPButton::SetImageIndex(std::int16_t newImageIndex) {
  s_.imageIndex = newImageIndex;
  Notify(Member::ImageIndex);
  if (!imageList_) throw forms::RuntimeError(forms::kErrObjectNotSet, "IMG");
  // Index 0 or below keeps the picture there is; one beyond the list is refused rather than
  // replaced by some other image.
  if (newImageIndex > imageList_->Count()) {
    throw forms::RuntimeError(forms::kErrInvalidPropertyValue, "ImageIndex");
  }
  if (newImageIndex <= 0) return;
  forms::PicturePtr picture = imageList_->Picture(newImageIndex);
  if (!picture) throw forms::RuntimeError(forms::kErrInvalidPicture, "IMG");
  s_.pictureNormal = std::move(picture);
  CalcPictureSize();
  CalcRects();
  DrawButton(LastState(), RepaintPolicy::Force);
  Notify(Member::PictureNormal);
}

}  // namespace vemo
