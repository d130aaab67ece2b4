// The calculator's own timings: the window from nothing to its first composed frame, a click on
// the solve button to the results in the boxes, the exact arithmetic alone, and a coefficient of
// 100,000 digits typed and solved.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/decimal/binary_float.h"
#include "app/decimal/correct_rounding.h"
#include "app/decimal/exact_decimal.h"
#include "app/exact_forms.h"
#include "app/form1.h"
#include "app/quadratic.h"
#include "platform/display/headless/headless_display.h"
#include "platform/display/headless/person.h"
#include "platform/forms/input/keys.h"
#include "platform/forms/text_box/text_box.h"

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

// Clicks into the box, selects all it holds and types `text` over it.
void Retype(display::headless::Person& person, const forms::Control& box, const std::string& text) {
  person.Click(box);
  person.Key(forms::kKeyA, forms::kCtrlMask);
  person.TypeText(text);
}

void SolveClick(benchmark::State& state) {
  display::headless::HeadlessDisplay screen;
  screen.Attach();
  app::Form1 form;
  form.Show();
  screen.Process();
  display::headless::Person person(form, screen);
  Retype(person, form.Get<forms::Control>("Text2"), "1");
  Retype(person, form.Get<forms::Control>("Text1"), "-3");
  Retype(person, form.Get<forms::Control>("Text3"), "2");
  const forms::Control& solve = form.Get<forms::Control>("VemoXPButton1");
  const auto& x2 = form.Get<forms::TextBox>("Text5");
  for (auto _ : state) {
    person.Click(solve);
    benchmark::DoNotOptimize(x2.Text().data());
  }
  if (x2.Text() != "2") {
    state.SkipWithError("the click did not solve");
  }
  state.SetLabel("goal: 1 ms");
}
BENCHMARK(SolveClick)->Unit(benchmark::kMicrosecond);

// The decimal cases of the solve tests: the texts typed in, to delta, √delta, X1 and X2 as text.
struct Equation {
  const char* name;
  const char* a;
  const char* b;
  const char* c;
};
constexpr Equation kEquations[] = {
    {"PerfectSquare", "3", "-2.4", "0.48"},
    {"PerfectSquareSmall", "1", "0.2", "0.01"},
    {"RationalRoots", "0.1", "0.3", "0.2"},
    {"SquareRootOfTwo", "1", "0", "-2"},
    {"TinyPositiveDelta", "1", "2", "0.9999999999999999"},
    {"TinyNegativeDelta", "1", "2", "1.0000000000000001"},
    {"TwentyDigits", "12345678901234567890", "-98765432109876543210", "11111111111111111111"},
    {"BelowTheDoubles", "1e-200", "2e-200", "-3e-200"},
    {"FarApart", "4.149515568880993e+180", "0.5", "-2.409919865102884e-181"},
    {"BeyondTheDoubles", "1e200", "-3e200", "2e200"},
    {"NoRealRoot", "1e300", "1e300", "1e300"},
    {"PersianDigits", "۳", "-۲٫۴", "۰٫۴۸"},
    {"EdgeOfTheRange", "1e-9999", "1e9999", "1"},
    {"ExactTie", "1", "-3.000000000000005", "2.00000000000001"},
};

void SolveExact(benchmark::State& state, const Equation& e) {
  std::string shown;
  for (auto _ : state) {
    const app::KeptPowersOfTen kept;  // as the form's solve keeps them
    const app::ExactDecimal a = app::ExactDecimal::FromText(e.a).value();
    const app::ExactDecimal b = app::ExactDecimal::FromText(e.b).value();
    const app::ExactDecimal c = app::ExactDecimal::FromText(e.c).value();
    const app::Discriminant delta(a, b, c);
    shown = forms::DecimalText(app::RoundToShownDigits(delta));
    if (delta.Sign() >= 0) {
      const app::ShownRoots roots = app::SolveRoots(a, b, c, delta);
      shown += forms::DecimalText(roots.root) + forms::DecimalText(roots.x1) +
               forms::DecimalText(roots.x2);
    }
    benchmark::DoNotOptimize(shown.data());
  }
  state.SetLabel(std::string("goal: ") +
                 (std::string_view(e.name) == "EdgeOfTheRange" ? "10" : "20") + " us");
}

const bool kSolveExactRegistered = [] {
  for (const Equation& e : kEquations) {
    // The median and the worst of the repetitions, for each equation.
    benchmark::RegisterBenchmark((std::string("SolveExact/") + e.name).c_str(), SolveExact, e)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.05)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("max", [](const std::vector<double>& times) {
          return *std::max_element(times.begin(), times.end());
        });
  }
  return true;
}();

// The exact forms of the tooltips at their slowest: trial division runs to its bound, and the
// largest coefficients that are still simplified.
constexpr Equation kExactFormCases[] = {
    {"TrialToTheBound", "1", "0", "-1002301750441"},
    {"LargestCoefficients", "12345678901234567890123.456", "-987654321098765432109.8765",
     "1.2345678901234"},
};

void ExactForms(benchmark::State& state, const Equation& e) {
  const app::ExactDecimal a = app::ExactDecimal::FromText(e.a).value();
  const app::ExactDecimal b = app::ExactDecimal::FromText(e.b).value();
  const app::ExactDecimal c = app::ExactDecimal::FromText(e.c).value();
  for (auto _ : state) {
    const app::ExactForms forms = app::FindExactForms(a, b, c);
    benchmark::DoNotOptimize(forms.x1.data());
  }
  state.SetLabel("goal: 1 ms");
}

const bool kExactFormsRegistered = [] {
  for (const Equation& e : kExactFormCases) {
    benchmark::RegisterBenchmark((std::string("ExactForms/") + e.name).c_str(), ExactForms, e)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

// A = 1 + 10^-99999 typed digit by digit, as a person (or a paste-happy one) would: the roots of
// Ax² − 3x + 2 still show as 1 and 2.
void SolveHugeDigits(benchmark::State& state) {
  display::headless::HeadlessDisplay screen;
  screen.Attach();
  app::Form1 form;
  form.Show();
  screen.Process();
  const std::string a = "1." + std::string(99998, '0') + "1";
  display::headless::Person person(form, screen);
  Retype(person, form.Get<forms::Control>("Text1"), "-3");
  Retype(person, form.Get<forms::Control>("Text3"), "2");
  const forms::Control& solve = form.Get<forms::Control>("VemoXPButton1");
  const forms::Control& boxA = form.Get<forms::Control>("Text2");
  for (auto _ : state) {
    Retype(person, boxA, a);
    person.Click(solve);
  }
  if (form.Get<forms::TextBox>("Text4").Text() != "1" ||
      form.Get<forms::TextBox>("Text5").Text() != "2") {
    state.SkipWithError("the click did not solve");
  }
  state.SetLabel("goal: 1 s");
}
BENCHMARK(SolveHugeDigits)->Unit(benchmark::kMillisecond);

}  // namespace
