// ImageIndex: the normal picture taken from the image list by number.
#include "button/props/property_table.h"
#include "button/vemo_xp_button.h"
#include "platform/forms/controls/image_list.h"
#include "platform/forms/error.h"

namespace vemo {

void VemoXPButton::SetImageIndex(std::int16_t newImageIndex) {
  s_.imageIndex = newImageIndex;
  Notify(Member::ImageIndex);
  const auto* list = dynamic_cast<const forms::ImageList*>(FormControl(kImageListName));
  if (list == nullptr) throw forms::RuntimeError(forms::kErrObjectNotSet, kImageListName);
  // Index 0 or below keeps the picture there is; one beyond the list is refused rather than
  // replaced by some other image.
  if (newImageIndex > list->Count()) {
    throw forms::RuntimeError(forms::kErrInvalidPropertyValue, "ImageIndex");
  }
  if (newImageIndex <= 0) return;
  forms::PicturePtr picture = list->Picture(newImageIndex);
  s_.pictureNormal = std::move(picture);
  CalcPictureSize();
  CalcRects();
  DrawButton(LastState(), RepaintPolicy::Force);
  Notify(Member::PictureNormal);
}

}  // namespace vemo
