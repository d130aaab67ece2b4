// quadcalc: the calculator in a window, or headless for scripts and checks.
//
//   quadcalc [--form FILE] [--headless] [--scale N] [--script FILE|-] [--screenshot FILE.png]
//   quadcalc --solve A B C
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/modes.h"
#include "app/cli/x_resources.h"
#include "app/display_scale.h"
#include "command_line/command_line.h"

int main(int argc, char** argv) {
  // --solve takes its three values as they stand, also "-3" or "": pick them out before the
  // option parser, which would read a leading "-" as an option.
  std::vector<std::string> args(argv + 1, argv + argc);
  app::cli::Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--solve") {
      if (args.size() - i - 1 < 3) {
        std::cerr << "quadcalc: --solve needs three values: A B C\n";
        return command_line::kExitUsage;
      }
      options.solve = std::vector<std::string>(args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                               args.begin() + static_cast<std::ptrdiff_t>(i) + 4);
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                 args.begin() + static_cast<std::ptrdiff_t>(i) + 4);
      break;
    }
  }

  CLI::App cli{"quadcalc: solves (A)x\u00B2+(B)x+(C) = 0 in a window, or headless", "quadcalc"};
  cli.set_help_flag("-h,--help", "print this help and exit");
  command_line::AddVersionFlag(cli);
  cli.add_option("--form", options.formFile, "load the window's layout from this form file")
      ->type_name("FILE")
      ->check(command_line::FileName());
  cli.add_flag("--headless", options.headless, "run without a window, on a virtual screen");
  // What the desktop asks for is read where it decides something: in the help here, and in the
  // run without --scale. Xft.dpi costs a connection to the X server.
  const auto desktopScale = [] {
    return app::ChooseScale(std::nullopt, std::getenv, app::cli::ReadXResources);
  };
  std::string scaleHelp =
      "device pixels per logical pixel, 1 to 8; without it GDK_SCALE, QT_SCALE_FACTOR rounded or "
      "Xft.dpi / 96 rounded, else 1";
  if (std::find(args.begin(), args.end(), "--help") != args.end() ||
      std::find(args.begin(), args.end(), "-h") != args.end()) {
    const app::ScaleChoice desktop = desktopScale();
    scaleHelp +=
        " (now " +
        (desktop.source == "default" ? std::string("1: none of them is set")
                                     : std::to_string(desktop.scale) + ", from " + desktop.source) +
        ")";
  }
  std::optional<int> scale;
  // The range is said in the help; the check names it again in its message.
  cli.add_option("--scale", scale, scaleHelp)
      ->type_name("N")
      ->check(CLI::Range(1, 8).description(""));
  cli.add_option("--script", options.script, "run an automation script (- for standard input)")
      ->type_name("FILE")
      ->check(command_line::FileName());
  cli.add_option("--screenshot", options.screenshot, "write the window's last frame to this PNG")
      ->type_name("FILE.png")
      ->check(command_line::FileName());
  cli.footer(
      "  --solve A B C   type A, B and C, click solve, print the results (headless);\n"
      "                  exit 0 when it answered, 1 when the input was refused\n\n"
      "The boxes: Text2 is A, Text1 is B, Text3 is C. See quadcalc(1) for the script language.");
  if (const std::optional<int> status = command_line::Parse(cli, args)) return *status;
  options.scale = scale;
  return command_line::RunReporting("quadcalc", [&] {
    if (!options.solve.empty() && !options.script.empty()) {
      throw command_line::UsageError(
          "--script cannot be used with --solve, which types its own input");
    }
    return app::cli::Run(options);
  });
}
