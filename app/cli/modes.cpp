#include "app/cli/modes.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/cli/headless_solve.h"
#include "app/cli/window_loader.h"
#include "app/cli/x_resources.h"
#include "app/display_scale.h"
#include "app/form1.h"
#include "platform/display/headless/headless_display.h"
#include "platform/display/headless/script.h"
#include "platform/forms/application/application.h"
#include "platform/forms/error.h"
#include "platform/forms/files/file_io.h"
#include "platform/forms/pictures/picture.h"

namespace app::cli {
namespace {

void WriteScreenshot(Form1& form, const std::string& path) {
  if (!path.empty()) {
    forms::SavePng(form.Frame(), path);
  }
}

// Ending the program (the close button) writes the last frame first, leaves the accessibility
// bus, closes the display (so the window system's connection is released properly), flushes what
// was printed and leaves at once.
void EndWithScreenshot(Form1& form, const std::string& path,
                       std::unique_ptr<forms::Display>* screen = nullptr,
                       Accessibility* bridge = nullptr) {
  forms::Application::Get().SetEndHandler([&form, path, screen, bridge] {
    int status = 0;
    try {
      WriteScreenshot(form, path);
    } catch (const forms::RuntimeError& e) {
      std::cerr << "quadcalc: " << e.Message() << "\n";
      status = 1;
    }
    if (bridge != nullptr) bridge->End();
    if (screen != nullptr) {
      forms::Application::Get().SetDisplay(nullptr);
      screen->reset();
    }
    std::cout.flush();
    std::fflush(nullptr);
    std::exit(status);
  });
}

int RunWindow(const Options& options, std::unique_ptr<forms::Display>& screen) {
  forms::Application& application = forms::Application::Get();
  application.SetDisplay(screen.get());
  // Screen readers see and drive the window (unless NO_AT_BRIDGE=1, or there is no bus).
  Accessibility bridge(*screen);
  Form1 form(options.formFile);
  EndWithScreenshot(form, options.screenshot, &screen, &bridge);
  form.Show();
  const int status = application.Run();
  WriteScreenshot(form, options.screenshot);
  bridge.End();
  application.SetDisplay(nullptr);
  screen.reset();
  return status;
}

// Runs --solve or --script on the headless display; with neither, the demonstration, announced
// in one line on stderr. Only --screenshot writes a file: nothing lands where nobody asked.
int RunHeadless(const Options& options) {
  // A script file is read whole before anything starts, so a file refused changes nothing.
  std::optional<std::istringstream> script;
  if (!options.script.empty() && options.script != "-") {
    script.emplace(forms::ReadFile(options.script, display::headless::kMaxScriptBytes, "a script"));
  }
  // Xft.dpi, when it decides, costs a connection to the X server of its own.
  const int scale = ChooseScale(options.scale, std::getenv, ReadXResources).scale;
  display::headless::HeadlessDisplay screen(gdi::SIZE{1024, 768}, scale);
  screen.Attach();
  Form1 form(options.formFile);
  const std::string& screenshot = options.screenshot;
  EndWithScreenshot(form, screenshot);
  form.Show();
  screen.Process();

  int status = 0;
  if (!options.solve.empty()) {
    const bool answered =
        SolveAsTyped(form, screen, options.solve[0], options.solve[1], options.solve[2], std::cout);
    status = answered ? 0 : 1;
  } else if (!options.script.empty()) {
    status = display::headless::RunScript(script ? *script : std::cin, form, screen, std::cout,
                                          std::cerr);
  } else {
    std::cerr << "quadcalc: headless: solving 1, -3, 2 as a person would type it"
              << (screenshot.empty() ? "" : "; the last frame goes to " + screenshot) << "\n";
    SolveAsTyped(form, screen, "1", "-3", "2", std::cout);
  }
  WriteScreenshot(form, screenshot);
  return status;
}

}  // namespace

int Run(const Options& options) {
  // The caption of the calculator's message boxes.
  forms::Application::Get().SetTitle("quadcalc");
  const bool automated = !options.solve.empty() || !options.script.empty();
  if (options.headless || automated) {
    return RunHeadless(options);
  }
  // Without a display the program says so and fails, as desktop programs do; --headless is
  // the way to run without one.
  std::string why;
  // Xft.dpi, when it decides, is read on the window's own connection.
  std::unique_ptr<forms::Display> screen = OpenWindowDisplay(
      [&options](const std::function<std::string()>& readXResources) {
        return ChooseScale(options.scale, std::getenv, readXResources).scale;
      },
      &why);
  if (!screen) {
    std::cerr << "quadcalc: cannot open display (" << why << "); --headless runs without one\n";
    return 1;
  }
  return RunWindow(options, screen);
}

}  // namespace app::cli
