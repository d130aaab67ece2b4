// How the examples show their form: in a window, or with --headless on a virtual screen, whose
// last frame --screenshot FILE.png writes.
#pragma once

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/headless/headless_display.h"
#include "platform/display/sdl/sdl_display.h"
#include "platform/forms/application/application.h"
#include "platform/forms/form.h"
#include "platform/forms/pictures/picture.h"

namespace example {

struct Options {
  bool headless = false;
  std::string screenshot;
};

// The options, or none after a usage error has been reported.
inline std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--screenshot" && i + 1 < argc) {
      options.screenshot = argv[++i];
    } else {
      std::cerr << "usage: " << argv[0] << " [--headless] [--screenshot FILE.png]\n";
      return std::nullopt;
    }
  }
  return options;
}

// [run-form]
// Shows `form` and runs until it is hidden, or, headless, shows it once and writes its frame.
inline int RunForm(forms::Form& form, const Options& options) {
  forms::Application& application = forms::Application::Get();
  if (options.headless) {
    display::headless::HeadlessDisplay screen;  // 1024 x 768 virtual pixels, a virtual clock
    screen.Attach();
    form.Show();
    screen.Process();  // delivers what showing queued, as the message loop would
    if (!options.screenshot.empty()) screen.Screenshot(form, options.screenshot);
    form.Hide();
    return 0;
  }
  std::string why;
  std::unique_ptr<display::sdl::SdlDisplay> window = display::sdl::SdlDisplay::Open(1, &why);
  if (!window) {
    std::cerr << "no window (" << why << "); run with --headless\n";
    return 1;
  }
  application.SetDisplay(window.get());
  form.Show();
  const int status = application.Run();  // until no form is shown
  if (!options.screenshot.empty()) forms::SavePng(form.Frame(), options.screenshot);
  form.Hide();
  application.SetDisplay(nullptr);
  return status;
}
// [run-form]

}  // namespace example
