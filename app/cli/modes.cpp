#include "app/cli/modes.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/cli/headless_solve.h"
#include "app/form1.h"
#include "platform/display/headless/headless_display.h"
#include "platform/display/headless/script.h"
#include "platform/display/sdl/sdl_display.h"
#include "platform/forms/application.h"
#include "platform/forms/error.h"
#include "platform/forms/picture.h"

namespace app::cli {
namespace {

constexpr const char* kDemoScreenshot = "quadcalc-headless.png";

void WriteScreenshot(Form1& form, const std::string& path) {
  if (!path.empty()) {
    forms::SavePng(form.Frame(), path);
  }
}

// Ending the program (the close button) writes the last frame first, closes the display (so the
// window system's connection is released properly), flushes what was printed and leaves at once.
void EndWithScreenshot(Form1& form, const std::string& path,
                       std::unique_ptr<display::sdl::SdlDisplay>* screen = nullptr) {
  forms::Application::Get().SetEndHandler([&form, path, screen] {
    try {
      WriteScreenshot(form, path);
    } catch (const std::exception& e) {
      std::cerr << "quadcalc: " << e.what() << "\n";
    }
    if (screen != nullptr) {
      forms::Application::Get().SetDisplay(nullptr);
      screen->reset();
    }
    std::cout.flush();
    std::fflush(nullptr);
    std::exit(0);
  });
}

int RunWindow(const Options& options, std::unique_ptr<display::sdl::SdlDisplay>& screen) {
  forms::Application& application = forms::Application::Get();
  application.SetDisplay(screen.get());
  Form1 form(options.formFile);
  EndWithScreenshot(form, options.screenshot, &screen);
  form.Show();
  const int status = application.Run();
  WriteScreenshot(form, options.screenshot);
  application.SetDisplay(nullptr);
  screen.reset();
  return status;
}

int RunHeadless(const Options& options, bool demo) {
  display::headless::HeadlessDisplay screen;
  screen.Attach();
  Form1 form(options.formFile);
  const std::string screenshot =
      demo && options.screenshot.empty() ? std::string(kDemoScreenshot) : options.screenshot;
  EndWithScreenshot(form, screenshot);
  form.Show();
  screen.Process();

  int status = 0;
  if (!options.solve.empty()) {
    SolveAsTyped(form, screen, options.solve[0], options.solve[1], options.solve[2], std::cout);
  } else if (!options.script.empty()) {
    if (options.script == "-") {
      status = display::headless::RunScript(std::cin, form, screen, std::cout, std::cerr);
    } else {
      std::ifstream file(options.script);
      if (!file) {
        std::cerr << "quadcalc: cannot read the script " << options.script << "\n";
        return 2;
      }
      status = display::headless::RunScript(file, form, screen, std::cout, std::cerr);
    }
  } else if (demo) {
    std::cerr << "quadcalc: solving 1, -3, 2 as a person would type it:\n";
    SolveAsTyped(form, screen, "1", "-3", "2", std::cout);
  }
  WriteScreenshot(form, screenshot);
  if (demo && options.solve.empty() && options.script.empty()) {
    std::cerr << "quadcalc: the window's last frame is in " << screenshot << "\n";
  }
  return status;
}

bool HasDisplayVariable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

int Run(const Options& options) {
  try {
    const bool automated = !options.solve.empty() || !options.script.empty();
    if (options.headless || automated) {
      return RunHeadless(options, !automated);
    }
    std::string why = "no DISPLAY or WAYLAND_DISPLAY is set";
    std::unique_ptr<display::sdl::SdlDisplay> screen;
    if (HasDisplayVariable()) {
      screen = display::sdl::SdlDisplay::Open(options.scale, &why);
    }
    if (!screen) {
      std::cerr << "quadcalc: no display (" << why << "): running headless\n";
      return RunHeadless(options, true);
    }
    return RunWindow(options, screen);
  } catch (const forms::RuntimeError& e) {
    std::cerr << "quadcalc: " << e.Describe() << "\n";
    return 1;
  }
}

}  // namespace app::cli
