#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calculator_fixture.h"

namespace app_test {
namespace {

const char* const kDone = "پايان انجام محاسبات";
const char* const kDoneWithoutRoots = "پايان عمليات بدون نمايش ريشه ها";
const char* const kNegative = "دلتا منفي مي باشد و معادله ريشه حقيقي ندارد";
const char* const kStatus = "وضعيت";

struct SolveCase {
  const char* what;
  const char* a;
  const char* b;
  const char* c;
  std::vector<std::string> messages;
  // Text8, Text7, Text4, Text5, Text6 after the click.
  std::vector<std::string> results;
  const char* focus;
};

std::ostream& operator<<(std::ostream& os, const SolveCase& s) {
  return os << s.what;
}

class SolveClick : public Calculator, public testing::WithParamInterface<SolveCase> {};

TEST_P(SolveClick, ShowsTheResultsAndMessages) {
  const SolveCase& s = GetParam();
  TypeCoefficients(s.a, s.b, s.c);
  Click("VemoXPButton1");
  EXPECT_EQ(Messages(), s.messages);
  const std::vector<std::string> results = {Text("Text8"), Text("Text7"), Text("Text4"),
                                            Text("Text5"), Text("Text6")};
  EXPECT_EQ(results, s.results);
  EXPECT_EQ(Focus(), s.focus);
}

const std::vector<std::string> kUntouched = {"", "", "X1", "X2", kStatus};

INSTANTIATE_TEST_SUITE_P(
    Cases, SolveClick,
    testing::Values(
        SolveCase{"all empty: only A is asked for",
                  "",
                  "",
                  "",
                  {"please Enter A number"},
                  kUntouched,
                  "Text2"},
        SolveCase{"A only", "1", "", "", {"please Enter B number"}, kUntouched, "Text1"},
        SolveCase{"C empty", "1", "2", "", {"please Enter C number"}, kUntouched, "Text3"},
        SolveCase{"a blank counts as filled",
                  "1",
                  " ",
                  "",
                  {"please Enter C number"},
                  kUntouched,
                  "Text3"},
        SolveCase{"two roots", "1", "-3", "2", {}, {"1", "1", "1", "2", kDone}, "VemoXPButton1"},
        SolveCase{"double root keeps the status",
                  "1",
                  "2",
                  "1",
                  {},
                  {"0", "0", "-1", "-1", kStatus},
                  "VemoXPButton1"},
        SolveCase{"negative delta keeps the roots",
                  "1",
                  "0",
                  "1",
                  {kNegative},
                  {"-4", "", "X1", "X2", kDoneWithoutRoots},
                  "VemoXPButton1"},
        SolveCase{
            "Persian digits", "۱", "-۳", "۲", {}, {"1", "1", "1", "2", kDone}, "VemoXPButton1"},
        SolveCase{"the small root is not lost",
                  "1",
                  "1e8",
                  "1",
                  {},
                  {"1E+16", "100000000", "-100000000", "-1E-08", kDone},
                  "VemoXPButton1"},
        SolveCase{"A is not a number", "x", "1", "1", {"A is not a number"}, kUntouched, "Text2"},
        SolveCase{
            "C is not a number", "1", "1", "1,5.", {"C is not a number"}, kUntouched, "Text3"},
        SolveCase{"a slash between digits: how to write the point",
                  "1",
                  "\u06F3/\u06F5",
                  "1",
                  {"B is not a number: write its decimal point as . or \u066B, not /"},
                  kUntouched,
                  "Text1"},
        SolveCase{"as pasted from a right-to-left page",
                  "\u200F\u06F1\u200F",
                  "\u2212\u06F3",
                  "\u061C\u06F2\u061C",
                  {},
                  {"1", "1", "1", "2", kDone},
                  "VemoXPButton1"},
        SolveCase{"grouped digits",
                  "1",
                  "-1\u066C001",
                  "1\u066C000",
                  {},
                  {"998001", "999", "1", "1000", kDone},
                  "VemoXPButton1"},
        SolveCase{"A = 0 is not quadratic",
                  "0",
                  "2",
                  "1",
                  {"A is 0: the equation is not quadratic"},
                  kUntouched,
                  "Text2"},
        SolveCase{"A written as zero in another form is 0 too",
                  "-0.000e12",
                  "2",
                  "1",
                  {"A is 0: the equation is not quadratic"},
                  kUntouched,
                  "Text2"}));

// Typed decimals are exact: the expected texts are the exact values of delta, √delta, X1 and
// X2 for the typed coefficients, rounded to 15 digits half away from zero (worked out in exact
// rational arithmetic outside the program).
INSTANTIATE_TEST_SUITE_P(
    Decimals, SolveClick,
    testing::Values(
        SolveCase{"perfect square 3(x - 0.4)²",
                  "3",
                  "-2.4",
                  "0.48",
                  {},
                  {"0", "0", "0.4", "0.4", kStatus},
                  "VemoXPButton1"},
        SolveCase{"perfect square (x + 0.1)²",
                  "1",
                  "0.2",
                  "0.01",
                  {},
                  {"0", "0", "-0.1", "-0.1", kStatus},
                  "VemoXPButton1"},
        SolveCase{"perfect square (0.5x - 0.3)²",
                  "0.25",
                  "-0.3",
                  "0.09",
                  {},
                  {"0", "0", "0.6", "0.6", kStatus},
                  "VemoXPButton1"},
        SolveCase{"rational roots, delta 0.01",
                  "0.1",
                  "0.3",
                  "0.2",
                  {},
                  {"0.01", "0.1", "-2", "-1", kDone},
                  "VemoXPButton1"},
        SolveCase{"rational roots 0.3 and 0.4",
                  "1",
                  "-0.7",
                  "0.12",
                  {},
                  {"0.01", "0.1", "0.3", "0.4", kDone},
                  "VemoXPButton1"},
        SolveCase{"±√2 shows the same digits twice",
                  "1",
                  "0",
                  "-2",
                  {},
                  {"8", "2.82842712474619", "-1.4142135623731", "1.4142135623731", kDone},
                  "VemoXPButton1"},
        SolveCase{"delta 4E-16 keeps its sign",
                  "1",
                  "2",
                  "0.9999999999999999",
                  {},
                  {"4E-16", "2E-08", "-1.00000001", "-0.99999999", kDone},
                  "VemoXPButton1"},
        SolveCase{"delta -4E-16 keeps its sign",
                  "1",
                  "2",
                  "1.0000000000000001",
                  {kNegative},
                  {"-4E-16", "", "X1", "X2", kDoneWithoutRoots},
                  "VemoXPButton1"},
        SolveCase{"20-digit coefficients",
                  "12345678901234567890",
                  "-98765432109876543210",
                  "11111111111111111111",
                  {},
                  {"9.20591373979576E+39", "9.59474530135937E+19", "0.11412815442661",
                   "7.88587191847339", kDone},
                  "VemoXPButton1"},
        SolveCase{"squares below the doubles",
                  "1e-200",
                  "2e-200",
                  "-3e-200",
                  {},
                  {"1.6E-399", "4E-200", "-3", "1", kDone},
                  "VemoXPButton1"},
        SolveCase{
            "coefficients 361 orders of ten apart",
            "4.149515568880993e+180",
            "0.5",
            "-2.409919865102884e-181",
            {},
            {"4.25", "2.06155281280883", "-3.08656850454908E-181", "1.88160857199764E-181", kDone},
            "VemoXPButton1"},
        SolveCase{"A of 1e-400 is not 0",
                  "1e-400",
                  "1",
                  "1",
                  {},
                  {"1", "1", "-1E+400", "-1", kDone},
                  "VemoXPButton1"},
        SolveCase{"squares beyond the doubles",
                  "1e200",
                  "-3e200",
                  "2e200",
                  {},
                  {"1E+400", "1E+200", "1", "2", kDone},
                  "VemoXPButton1"},
        SolveCase{"delta beyond the doubles",
                  "1",
                  "1e200",
                  "1",
                  {},
                  {"1E+400", "1E+200", "-1E+200", "-1E-200", kDone},
                  "VemoXPButton1"},
        SolveCase{"a root beyond the doubles",
                  "1e-300",
                  "1e10",
                  "0",
                  {},
                  {"1E+20", "10000000000", "-1E+310", "0", kDone},
                  "VemoXPButton1"},
        SolveCase{"no real root beyond the doubles",
                  "1e300",
                  "1e300",
                  "1e300",
                  {kNegative},
                  {"-3E+600", "", "X1", "X2", kDoneWithoutRoots},
                  "VemoXPButton1"},
        SolveCase{"Persian digits with the Arabic decimal separator",
                  "۳",
                  "-۲٫۴",
                  "۰٫۴۸",
                  {},
                  {"0", "0", "0.4", "0.4", kStatus},
                  "VemoXPButton1"},
        SolveCase{"exponents at the edge of the range",
                  "1e-9999",
                  "1e9999",
                  "1",
                  {},
                  {"1E+19998", "1E+9999", "-1E+19998", "-1E-9999", kDone},
                  "VemoXPButton1"},
        SolveCase{"leading digits at the edge of the range",
                  "-9.99e9999",
                  "1",
                  "0.1e-9998",
                  {},
                  {"40.96", "6.4", "3.7037037037037E-10000", "-2.7027027027027E-10000", kDone},
                  "VemoXPButton1"},
        SolveCase{"B beyond the range",
                  "1",
                  "1e10000",
                  "1",
                  {"B is beyond the range of numbers"},
                  kUntouched,
                  "Text1"},
        SolveCase{"A beyond the range by its leading digit",
                  "10e9999",
                  "1",
                  "1",
                  {"A is beyond the range of numbers"},
                  kUntouched,
                  "Text2"},
        SolveCase{"C beyond the range below",
                  "1",
                  "1",
                  "-1e-10000",
                  {"C is beyond the range of numbers"},
                  kUntouched,
                  "Text3"},
        SolveCase{"an exact tie rounds away from zero",
                  "1",
                  "-3.000000000000005",
                  "2.00000000000001",
                  {},
                  {"0.99999999999999", "0.999999999999995", "1.00000000000001", "2", kDone},
                  "VemoXPButton1"}));

using SolveRuns = Calculator;

TEST_F(SolveRuns, NegativeSecondRunLeavesTheFirstRootsBesideTheNewDelta) {
  TypeCoefficients("1", "-3", "2");
  Click("VemoXPButton1");
  Retype("Text1", "0");
  Retype("Text3", "1");
  Click("VemoXPButton1");
  EXPECT_EQ(Messages(), std::vector<std::string>{kNegative});
  EXPECT_EQ(Text("Text8"), "-4");
  EXPECT_EQ(Text("Text7"), "1");
  EXPECT_EQ(Text("Text4"), "1");
  EXPECT_EQ(Text("Text5"), "2");
  EXPECT_EQ(Text("Text6"), kDoneWithoutRoots);
}

TEST_F(SolveRuns, ZeroDeltaKeepsTheStatusOfTheRunBefore) {
  TypeCoefficients("1", "-3", "2");
  Click("VemoXPButton1");
  Retype("Text1", "2");
  Retype("Text3", "1");
  Click("VemoXPButton1");
  EXPECT_EQ(Text("Text8"), "0");
  EXPECT_EQ(Text("Text4"), "-1");
  EXPECT_EQ(Text("Text5"), "-1");
  EXPECT_EQ(Text("Text6"), kDone);
}

// Every typed digit counts: A = 1 + 10^-19999 makes delta of x² - 2x + 1 negative.
TEST_F(SolveRuns, ACoefficientOfTwentyThousandDigitsCountsToTheLast) {
  TypeCoefficients("1." + std::string(19998, '0') + "1", "-2", "1");
  Click("VemoXPButton1");
  EXPECT_EQ(Messages(), std::vector<std::string>{kNegative});
  EXPECT_EQ(Text("Text8"), "-4E-19999");
}

TEST_F(SolveRuns, SpaceOnTheFocusedSolveButtonSolvesToo) {
  TypeCoefficients("1", "-3", "2");
  Key(forms::kKeyTab);  // from C to A
  Key(forms::kKeyTab);  // to the solve button
  ASSERT_EQ(Focus(), "VemoXPButton1");
  Key(forms::kKeySpace);
  EXPECT_EQ(Text("Text5"), "2");
}

}  // namespace
}  // namespace app_test
