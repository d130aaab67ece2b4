// The solve command. Every value lives as text in the window's boxes: the command reads the
// coefficients, checks them, then writes delta and reads it back, so the sign tests see exactly
// the delta the person sees.
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "app/form1.h"
#include "app/quadratic.h"
#include "platform/forms/application.h"
#include "platform/forms/convert.h"
#include "platform/forms/text_box.h"

namespace app {
namespace {

constexpr const char* kNegativeDelta = "دلتا منفي مي باشد و معادله ريشه حقيقي ندارد";
constexpr const char* kDoneWithoutRoots = "پايان عمليات بدون نمايش ريشه ها";
constexpr const char* kDone = "پايان انجام محاسبات";
constexpr const char* kNotQuadratic = "A is 0: the equation is not quadratic";
constexpr const char* kResultOutOfRange = "the results are beyond the range of numbers";

struct Coefficient {
  const char* letter;
  forms::TextBox* box;
  double value = 0;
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
  std::array<Coefficient, 3> coefficients{{{"A", &text2}, {"B", &text1}, {"C", &text3}}};

  // Only a text of no characters is empty; a blank counts as filled.
  for (const Coefficient& k : coefficients) {
    if (k.box->Text().empty()) {
      Reject(*k.box, std::string("please Enter ") + k.letter + " number");
      return;
    }
  }
  for (Coefficient& k : coefficients) {
    switch (forms::ParseNumber(k.box->Text(), &k.value)) {
      case forms::NumberParse::Ok:
        break;
      case forms::NumberParse::NotANumber:
        Reject(*k.box, std::string(k.letter) + " is not a number");
        return;
      case forms::NumberParse::OutOfRange:
        Reject(*k.box, std::string(k.letter) + " is beyond the range of numbers");
        return;
    }
  }
  const double a = coefficients[0].value;
  const double b = coefficients[1].value;
  const double c = coefficients[2].value;
  if (a == 0) {
    Reject(text2, kNotQuadratic);
    return;
  }

  // Everything that can fail is computed before the first box is written. A delta too small for
  // a double would read back as 0 and lose its sign: a double root shown for two roots, or roots
  // shown where there are none. It is beyond the range of numbers as much as a huge one.
  const std::optional<double> delta = Discriminant(a, b, c);
  const bool deltaUnderflows = delta && *delta == 0 && DiscriminantSign(a, b, c) != 0;
  std::optional<Roots> roots;
  if (delta && *delta >= 0 && !deltaUnderflows) {
    roots = SolveRoots(a, b, c);
  }
  if (!delta || deltaUnderflows || (*delta >= 0 && !roots)) {
    forms::MsgBox(kResultOutOfRange);
    return;
  }

  text8.SetText(forms::NumberToText(*delta));
  const double shown = forms::TextToNumber(text8.Text());
  if (shown < 0) {
    forms::MsgBox(kNegativeDelta);
    text6.SetText(kDoneWithoutRoots);
    return;
  }
  text7.SetText(forms::NumberToText(std::sqrt(*delta)));
  text4.SetText(forms::NumberToText(roots->x1));
  text5.SetText(forms::NumberToText(roots->x2));
  if (shown > 0) {
    text6.SetText(kDone);
  }
}

}  // namespace app
