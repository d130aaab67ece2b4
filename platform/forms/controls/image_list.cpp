#include "platform/forms/controls/image_list.h"

#include <fmt/format.h>

#include "platform/forms/error.h"

namespace forms {

PicturePtr ImageList::Picture(std::int32_t index) const {
  if (index < 1 || index > Count()) {
    throw RuntimeError(kErrInvalidPropertyValue,
                       fmt::format("{} has no image {} (it holds {})", Name(), index, Count()));
  }
  return images_[static_cast<std::size_t>(index - 1)];
}

void ImageList::Add(PicturePtr picture) {
  if (!picture) throw RuntimeError(kErrInvalidPicture, Name());
  images_.push_back(std::move(picture));
}

}  // namespace forms
