// image_list: buttons that take their pictures from the form's image list by number. The form,
// its image list "IMG" and its buttons come from image_list.json; Next shows the following image
// on the first button, Save writes the form as it is now to image_list-saved.json beside it.
//
//   image_list [--headless] [--screenshot FILE.png]
#include <cstdint>
#include <iostream>
#include <string_view>

#include "button/vemo_xp_button.h"
#include "common/run_form.h"
#include "platform/forms/controls/image_list.h"
#include "platform/forms/error.h"
#include "platform/forms/files/form_file.h"
#include "platform/forms/form.h"

namespace {

using vemo::VemoXPButton;

// The button the form file names `name`.
VemoXPButton& ButtonOf(const forms::Form& form, std::string_view name) {
  return static_cast<VemoXPButton&>(form.Get<forms::UserControlSite>(name).Object());
}

void Wire(forms::Form& form) {
  // [image-index]
  // A load keeps each button's stored picture; an index written now takes the list's image.
  const forms::ImageList& images = form.Get<forms::ImageList>("IMG");
  VemoXPButton& disc = ButtonOf(form, "Disc");
  disc.SetImageIndex(1);
  ButtonOf(form, "Square").SetImageIndex(2);
  VemoXPButton& next = ButtonOf(form, "Next");
  next.SetImageIndex(3);
  next.Click.Connect([&disc, &images] {
    const auto index = static_cast<std::int16_t>(disc.ImageIndex() % images.Count() + 1);
    disc.SetImageIndex(index);
    std::cout << "Disc: ImageIndex " << index << "\n";
  });
  // [image-index]

  // [save-form]
  ButtonOf(form, "Save").Click.Connect([&form] {
    // Pictures are saved as paths relative to the file, so it goes beside them.
    const char* path = EXAMPLE_DIR "/image_list-saved.json";
    try {
      forms::SaveForm(form, path);
      std::cout << "saved " << path << "\n";
    } catch (const forms::RuntimeError& error) {
      std::cerr << "image_list: " << error.Describe() << "\n";
    }
  });
  // [save-form]

  ButtonOf(form, "Close").Click.Connect([&form] { form.Hide(); });
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<example::Options> options = example::ParseOptions(argc, argv);
  if (!options) return 2;
  try {
    // [load-form]
    vemo::RegisterVemoXPButton();  // form files name the kind "VemoXPButton"
    forms::Form form("Pictures");
    // Pictures in the file are found beside it; a file that cannot be read raises 31037.
    forms::LoadForm(form, EXAMPLE_DIR "/image_list.json");
    // [load-form]
    Wire(form);
    return example::RunForm(form, *options);
  } catch (const forms::RuntimeError& error) {
    std::cerr << "image_list: " << error.Describe() << "\n";
    return 1;
  }
}
