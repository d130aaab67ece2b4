// The solve command. Every value lives as text in the window's boxes: the command reads the
// coefficients as the exact decimals typed, checks them, then writes delta and reads it back, so
// the sign tests see exactly the delta the person sees.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/decimal/binary_float.h"
#include "app/decimal/correct_rounding.h"
#include "app/decimal/exact_decimal.h"
#include "app/exact_forms.h"
#include "app/form1.h"
#include "app/quadratic.h"
#include "platform/forms/application/application.h"
#include "platform/forms/text_box/text_box.h"
#include "platform/forms/units/convert.h"

namespace app {
namespace {

constexpr const char* kNegativeDelta = "دلتا منفي مي باشد و معادله ريشه حقيقي ندارد";
constexpr const char* kDoneWithoutRoots = "پايان عمليات بدون نمايش ريشه ها";
constexpr const char* kDone = "پايان انجام محاسبات";
constexpr const char* kNotQuadratic = "A is 0: the equation is not quadratic";

// The range of numbers the calculator takes: a leading digit from 10^-9999 to 10^9999. Within
// it nothing the solve computes can overflow.
constexpr std::int64_t kLargestExponent = 9999;

struct Coefficient {
  const char* letter;
  forms::TextBox* box;
  ExactDecimal value;
};

// Shows the message and moves the focus to the box it is about.
void Reject(forms::TextBox& box, const std::string& message) {
  forms::MsgBox(message);
  box.SetFocus();
}

}  // namespace

void Form1::Solve() {
  auto& text2 = Get<forms::TextBox>("Text2");
  auto& text1 = Get<forms::TextBox>("Text1");
  auto& text3 = Get<forms::TextBox>("Text3");
  auto& text8 = Get<forms::TextBox>("Text8");
  auto& text7 = Get<forms::TextBox>("Text7");
  auto& text4 = Get<forms::TextBox>("Text4");
  auto& text5 = Get<forms::TextBox>("Text5");
  auto& text6 = Get<forms::TextBox>("Text6");
  std::array<Coefficient, 3> coefficients{
      {{"A", &text2, {}}, {"B", &text1, {}}, {"C", &text3, {}}}};

  // Only a text of no characters is empty; a blank counts as filled.
  for (const Coefficient& k : coefficients) {
    if (k.box->Text().empty()) {
      Reject(*k.box, std::string("please Enter ") + k.letter + " number");
      return;
    }
  }
  for (Coefficient& k : coefficients) {
    std::optional<ExactDecimal> value = ExactDecimal::FromText(k.box->Text());
    if (!value) {
      // A slash between digits is the Persian handwritten decimal mark, or a fraction: either
      // way the person is told how to write the point.
      const std::string hint =
          forms::HasSlashBetweenDigits(k.box->Text())
              ? ": write its decimal point as " + forms::DecimalSeparator() + " or \u066B, not /"
              : "";
      Reject(*k.box, std::string(k.letter) + " is not a number" + hint);
      return;
    }
    const std::int64_t exponent = value->LeadingExponent();
    if (exponent > kLargestExponent || exponent < -kLargestExponent) {
      Reject(*k.box, std::string(k.letter) + " is beyond the range of numbers");
      return;
    }
    k.value = std::move(*value);
  }
  const ExactDecimal& a = coefficients[0].value;
  const ExactDecimal& b = coefficients[1].value;
  const ExactDecimal& c = coefficients[2].value;
  if (a.Sign() == 0) {
    Reject(text2, kNotQuadratic);
    return;
  }

  const KeptPowersOfTen kept;  // for delta and the roots alike
  const Discriminant delta(a, b, c);
  text8.SetText(forms::DecimalText(RoundToShownDigits(delta)));
  // The tooltips give each result whole, with its exact form where it has a short one.
  const ExactForms exact = FindExactForms(a, b, c);
  text8.SetToolTipText(ResultTip("delta", exact.delta, text8.Text()));
  // Rounding keeps the sign, and only an exact 0 is written as 0.
  const int shown = ExactDecimal::FromText(text8.Text()).value().Sign();
  if (shown < 0) {
    forms::MsgBox(kNegativeDelta);
    text6.SetText(kDoneWithoutRoots);
    return;
  }
  const ShownRoots roots = SolveRoots(a, b, c, delta);
  text7.SetText(forms::DecimalText(roots.root));
  text4.SetText(forms::DecimalText(roots.x1));
  text5.SetText(forms::DecimalText(roots.x2));
  text7.SetToolTipText(ResultTip("\u221Adelta", exact.root, text7.Text()));
  text4.SetToolTipText(ResultTip("X1", exact.x1, text4.Text()));
  text5.SetToolTipText(ResultTip("X2", exact.x2, text5.Text()));
  if (shown > 0) {
    text6.SetText(kDone);
  }
}

}  // namespace app
