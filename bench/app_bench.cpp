// The calculator's own timings: the window from nothing to its first composed frame, and a click
// on the solve button to the results in the boxes.
#include <benchmark/benchmark.h>

#include "app/cli/headless_solve.h"
#include "app/form1.h"
#include "platform/display/headless/headless_display.h"
#include "platform/forms/text_box.h"

namespace {

void StartupToFirstFrame(benchmark::State& state) {
  display::headless::HeadlessDisplay screen;
  screen.Attach();
  for (auto _ : state) {
    app::Form1 form;
    form.Show();
    screen.Process();
    benchmark::DoNotOptimize(form.Frame().pixels);
    state.PauseTiming();
    form.Hide();
    state.ResumeTiming();
  }
}
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond);

void SolveClick(benchmark::State& state) {
  display::headless::HeadlessDisplay screen;
  screen.Attach();
  app::Form1 form;
  form.Show();
  screen.Process();
  const std::pair<const char*, const char*> inputs[] = {
      {"Text2", "1"}, {"Text1", "-3"}, {"Text3", "2"}};
  for (const auto& [name, value] : inputs) {
    app::ClickControl(form, screen, form.Get<forms::Control>(name));
    screen.TypeText(value);
    screen.Process();
  }
  const forms::Control& solve = form.Get<forms::Control>("VemoXPButton1");
  const auto& x2 = form.Get<forms::TextBox>("Text5");
  for (auto _ : state) {
    app::ClickControl(form, screen, solve);
    benchmark::DoNotOptimize(x2.Text().data());
  }
  if (x2.Text() != "2") {
    state.SkipWithError("the click did not solve");
  }
}
BENCHMARK(SolveClick)->Unit(benchmark::kMicrosecond);

}  // namespace
