#include "app/cli/headless_solve.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/display/headless/person.h"
#include "platform/display/headless/script.h"

namespace app {

namespace {

// A control the solve must click: shown, enabled and with its centre on the form, or the
// answer would be missing for a reason nobody sees.
void RequireClickable(const Form1& form, const forms::Control& control) {
  const gdi::RECT r = control.PixelRect();
  const std::int64_t x = (std::int64_t{r.left} + r.right) / 2;
  const std::int64_t y = (std::int64_t{r.top} + r.bottom) / 2;
  const std::int32_t w = form.ClientPixelWidth(), h = form.ClientPixelHeight();
  if (!control.Visible() || !control.Enabled()) {
    throw std::runtime_error(fmt::format("cannot solve: {} is {}", control.Name(),
                                         control.Visible() ? "disabled" : "hidden"));
  }
  if (x < 0 || y < 0 || x >= w || y >= h) {
    throw std::runtime_error(
        fmt::format("cannot solve: the centre of {} ({}, {}) is outside the form's {} x {} pixels",
                    control.Name(), x, y, w, h));
  }
}

}  // namespace

bool SolveAsTyped(Form1& form, display::headless::HeadlessDisplay& screen, std::string_view a,
                  std::string_view b, std::string_view c, std::ostream& out) {
  const std::size_t firstMessage = screen.MessagesShown();
  for (const char* name : {"Text2", "Text1", "Text3", "VemoXPButton1"}) {
    RequireClickable(form, form.Get<forms::Control>(name));
  }
  display::headless::Person person(form, screen);
  for (const auto& [name, value] :
       {std::pair{"Text2", a}, std::pair{"Text1", b}, std::pair{"Text3", c}}) {
    if (!value.empty() && !person.Type(form.Get<forms::Control>(name), value)) {
      throw std::runtime_error(fmt::format("cannot solve: {} did not take the focus", name));
    }
  }
  // The command writes delta only once the input passed every check.
  const auto& delta = form.Get<forms::TextBox>("Text8");
  const std::string deltaBefore = delta.Text();
  person.Click(form.Get<forms::Control>("VemoXPButton1"));
  display::headless::DumpForm(form, screen, firstMessage,
                              {"Text8", "Text7", "Text4", "Text5", "Text6"}, out);
  return delta.Text() != deltaBefore;
}

}  // namespace app
