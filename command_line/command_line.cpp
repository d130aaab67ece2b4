#include "command_line/command_line.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iostream>

#include "platform/forms/error.h"
#include "platform/forms/units/integer_text.h"

namespace command_line {

void AddVersionFlag(CLI::App& cli) {
  cli.set_version_flag("--version", cli.get_name() + " " + VEMO_VERSION,
                       "print the program's name and version and exit");
}

const CLI::Validator& FileName() {
  static const CLI::Validator check(
      [](const std::string& name) {
        return name.empty() ? std::string("a file name cannot be empty") : std::string();
      },
      "");
  return check;
}

std::optional<int> Parse(CLI::App& cli, std::vector<std::string> args) {
  // CLI11 takes the arguments last first.
  std::reverse(args.begin(), args.end());
  try {
    cli.parse(args);
  } catch (const CLI::Success& e) {
    return cli.exit(e);  // --help or --version, on standard output
  } catch (const CLI::ParseError& e) {
    std::cerr << cli.get_name() << ": " << e.what() << "\n"
              << "Run '" << cli.get_name() << " --help' for the options.\n";
    return kExitUsage;
  }
  return std::nullopt;
}

std::optional<int> Parse(CLI::App& cli, int argc, char** argv) {
  return Parse(cli, std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
}

std::int64_t ParseInteger(const std::string& text) {
  const std::optional<std::int64_t> value = forms::ParseIntegerText(text);
  if (!value) throw UsageError(fmt::format("not a number: {}", text));
  return *value;
}

std::uint32_t ParseColor(const std::string& text) {
  const std::optional<std::uint32_t> value = forms::ParseColorText(text);
  if (!value) throw UsageError(fmt::format("not a colour: {}", text));
  return *value;
}

int RunReporting(const std::string& program, const std::function<int()>& work) {
  try {
    return work();
  } catch (const UsageError& e) {
    std::cerr << program << ": " << e.what() << "\n"
              << "Run '" << program << " --help' for the options.\n";
    return kExitUsage;
  } catch (const forms::RuntimeError& e) {
    // The message names the file and the reason; the runtime's error number means nothing here.
    std::cerr << program << ": " << e.Message() << "\n";
    return kExitFailure;
  } catch (const std::exception& e) {
    std::cerr << program << ": " << e.what() << "\n";
    return kExitFailure;
  }
}

}  // namespace command_line
