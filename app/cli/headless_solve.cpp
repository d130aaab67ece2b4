#include "app/cli/headless_solve.h"

#include "platform/display/headless/script.h"

namespace app {

bool SolveAsTyped(Form1& form, display::headless::HeadlessDisplay& screen, std::string_view a,
                  std::string_view b, std::string_view c, std::ostream& out) {
  const std::size_t firstMessage = screen.MessagesShown();
  const std::pair<const char*, std::string_view> inputs[] = {
      {"Text2", a}, {"Text1", b}, {"Text3", c}};
  for (const auto& [name, value] : inputs) {
    if (value.empty()) {
      continue;
    }
    ClickControl(form, screen, form.Get<forms::Control>(name));
    screen.TapKey(forms::kKeyEnd);
    screen.TypeText(value);
    screen.Process();
  }
  // The command writes delta only once the input passed every check.
  const auto& delta = form.Get<forms::TextBox>("Text8");
  const std::string deltaBefore = delta.Text();
  ClickControl(form, screen, form.Get<forms::Control>("VemoXPButton1"));
  display::headless::DumpForm(form, screen, firstMessage,
                              {"Text8", "Text7", "Text4", "Text5", "Text6"}, out);
  return delta.Text() != deltaBefore;
}

}  // namespace app
