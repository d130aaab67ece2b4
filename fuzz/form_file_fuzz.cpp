// Any text as a form file: it loads or is refused with the runtime's error, leaving no control
// behind; a loaded form is shown and composed, and no object outlives it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "button/vemo_xp_button.h"
#include "fuzz/fuzz_input.h"
#include "platform/display/headless/headless_display.h"
#include "platform/forms/error.h"
#include "platform/forms/files/form_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = [] {
    vemo::RegisterVemoXPButton();
    return true;
  }();
  (void)registered;
  // Pictures come from a resolver that has one small picture, by the name "p".
  static const forms::PicturePtr small = [] {
    const std::uint32_t pixels[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    return forms::Picture::FromBitmap(gdi::CreateBitmap(2, 2, 1, 32, pixels));
  }();
  const forms::PictureResolver resolver = [](std::string_view name) {
    return name == "p" ? small : nullptr;
  };
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<int> livingBefore = support::LiveObjectCounts();
  {
    display::headless::HeadlessDisplay screen;
    screen.Attach();
    forms::Form form;
    bool loaded = false;
    try {
      forms::LoadFormFromText(form, text, "fuzz.json", resolver);
      loaded = true;
      form.Show();
      screen.Process();
    } catch (const forms::RuntimeError&) {
      if (!loaded && !form.Controls().empty()) std::abort();  // a half-loaded form
    }
  }
  if (support::LiveObjectCounts() != livingBefore) std::abort();
  return 0;
}
