// Any text as a script for the calculator: each line is parsed, and every command but shot
// (which would write files) runs against a fresh Form1 as quadcalc --script would run it.
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "app/form1.h"
#include "fuzz/fuzz_input.h"
#include "platform/display/headless/headless_display.h"
#include "platform/display/headless/script.h"
#include "platform/forms/application/application.h"
#include "platform/forms/error.h"

namespace {

struct ProgramEnded {};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  forms::Application& app = forms::Application::Get();
  app.SetEndHandler([] { throw ProgramEnded{}; });
  const std::vector<int> livingBefore = support::LiveObjectCounts();
  {
    display::headless::HeadlessDisplay screen;
    screen.Attach();
    app::Form1 form;
    form.Show();
    screen.Process();
    std::ostringstream out;
    display::headless::ScriptRunner runner(form, screen, out);
    std::size_t start = 0;
    try {
      while (start <= script.size()) {
        const std::size_t end = std::min(script.find('\n', start), script.size());
        const std::string_view line = script.substr(start, end - start);
        start = end + 1;
        try {
          const auto command = display::headless::ParseScriptLine(line);
          if (!command || command->kind == display::headless::ScriptCommand::Kind::Shot) continue;
          std::string failure;
          runner.Run(*command, &failure);
        } catch (const display::headless::ScriptLineError&) {
          // A bad line: the script would stop; the fuzzer goes on with the next.
        } catch (const forms::RuntimeError&) {
        }
      }
    } catch (const ProgramEnded&) {
    }
  }
  if (support::LiveObjectCounts() != livingBefore) std::abort();
  return 0;
}
