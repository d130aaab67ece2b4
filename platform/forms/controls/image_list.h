// An image list: numbered pictures a form holds under a name, from which controls take their
// pictures by number (a button's ImageIndex takes them from the list named "IMG"). It is never
// drawn and never takes the focus.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/controls/control.h"
#include "platform/forms/pictures/picture.h"

namespace forms {

class ImageList : public Control {
 public:
  static constexpr std::string_view kKind = "ImageList";

  explicit ImageList(std::string name) : Control(std::move(name)) { SetTabStop(false); }
  std::string_view Kind() const override { return kKind; }

  // The number of images; they are numbered from 1.
  std::int32_t Count() const { return static_cast<std::int32_t>(images_.size()); }
  // Image `index`; raises 380 "Invalid property value" naming the index outside 1 to Count().
  PicturePtr Picture(std::int32_t index) const;
  // Appends `picture` as image Count() + 1; a null picture raises 481 "Invalid picture".
  void Add(PicturePtr picture);
  void Clear() { images_.clear(); }
  const std::vector<PicturePtr>& Images() const { return images_; }

 private:
  std::vector<PicturePtr> images_;
};

}  // namespace forms
