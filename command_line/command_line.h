// The command-line convention of quadcalc, vemo-render and vemo-gallery:
//   --help and --version answer on standard output, exit 0;
//   a usage error names the option or value on standard error, exit 2;
//   a file that cannot be read or written (or any other failure of the work) is named with the
//   reason on standard error, exit 1.
#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace command_line {

enum ExitStatus : int { kExitOk = 0, kExitFailure = 1, kExitUsage = 2 };

// A usage error found after parsing: a missing option or a value the parser could not check.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Adds --version to `cli`: "PROGRAM VERSION" on standard output.
void AddVersionFlag(CLI::App& cli);

// Checks an option's file name: an empty one is refused (it would name no file at all).
const CLI::Validator& FileName();

// Parses `args` (in order, without the program name). Returns the exit status when the program
// is to end now (after --help or --version, or a usage error, each already reported); nothing
// when it goes on.
std::optional<int> Parse(CLI::App& cli, std::vector<std::string> args);
std::optional<int> Parse(CLI::App& cli, int argc, char** argv);

// An integer in decimal, 0x or &H hexadecimal; a colour, such a number from 0 to 0xFFFFFFFF
// without a sign (plain RGB 0xBBGGRR or a system colour reference), as forms::ParseIntegerText
// and forms::ParseColorText read them. Text that is neither raises a UsageError naming it.
std::int64_t ParseInteger(const std::string& text);
std::uint32_t ParseColor(const std::string& text);

// Runs the program's work and returns its status; reports a UsageError (2) or any other error
// (1) on standard error as "PROGRAM: message".
int RunReporting(const std::string& program, const std::function<int()>& work);

}  // namespace command_line
