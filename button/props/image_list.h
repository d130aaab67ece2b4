// A numbered collection of pictures a host lends the control, so that a button can take its
// picture by index instead of being handed it.
#pragma once

#include <cstdint>

#include "platform/forms/pictures/picture.h"

namespace vemo {

class ImageList {
 public:
  virtual ~ImageList() = default;
  // The number of images; they are numbered from 1.
  virtual std::int32_t Count() const = 0;
  // Image `index` (1 to Count()); raises the runtime's error for one it does not hold.
  virtual forms::PicturePtr Picture(std::int32_t index) const = 0;
};

}  // namespace vemo
