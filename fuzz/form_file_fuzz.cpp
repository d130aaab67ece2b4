// Any text as a form file: it loads or is refused with the runtime's error, leaving no control
// behind; a loaded form is shown and composed, and no object outlives it.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "button/vemo_xp_button.h"
#include "fuzz/fuzz_input.h"
#include "platform/display/headless/headless_display.h"
#include "platform/forms/error.h"
#include "platform/forms/form_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = [] {
    vemo::RegisterVemoXPButton();
    // Pictures are looked up in an empty folder of its own.
    const auto dir = std::filesystem::temp_directory_path() / "vemo-form-file-fuzz";
    std::filesystem::create_directories(dir);
    return dir;
  }();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int livingBefore = fuzz::LiveObjects();
  {
    display::headless::HeadlessDisplay screen;
    screen.Attach();
    forms::Form form;
    bool loaded = false;
    try {
      forms::LoadFormFromText(form, text, folder, "fuzz.json");
      loaded = true;
      form.Show();
      screen.Process();
    } catch (const forms::RuntimeError&) {
      if (!loaded && !form.Controls().empty()) std::abort();  // a half-loaded form
    }
  }
  if (fuzz::LiveObjects() != livingBefore) std::abort();
  return 0;
}
