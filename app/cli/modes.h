// The ways quadcalc runs: a real window, a script or --solve on the headless display, and the
// headless demonstration with --headless alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app::cli {

struct Options {
  std::string formFile;  // empty: the built-in form
  bool headless = false;
  std::optional<int> scale;        // --scale; without it the desktop's (app::ChooseScale)
  std::string script;              // a file, "-" for standard input, empty for none
  std::string screenshot;          // the last frame goes here when the program ends
  std::vector<std::string> solve;  // A, B, C when --solve was given
};

// Runs the program; returns its exit status. Errors of the runtime (a file that cannot be read
// or written) reach the caller.
int Run(const Options& options);

}  // namespace app::cli
