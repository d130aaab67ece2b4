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
        SolveCase{"B beyond the double range",
                  "1",
                  "1e400",
                  "1",
                  {"B is beyond the range of numbers"},
                  kUntouched,
                  "Text1"},
        SolveCase{"A = 0 is not quadratic",
                  "0",
                  "2",
                  "1",
                  {"A is 0: the equation is not quadratic"},
                  kUntouched,
                  "Text2"},
        SolveCase{"delta beyond the double range",
                  "1",
                  "1e200",
                  "1",
                  {"the results are beyond the range of numbers"},
                  kUntouched,
                  "VemoXPButton1"},
        // Its delta 1e-400 would read as 0 and call the roots 1 and 2 a double root.
        SolveCase{"positive delta below the double range",
                  "1e-200",
                  "-3e-200",
                  "2e-200",
                  {"the results are beyond the range of numbers"},
                  kUntouched,
                  "VemoXPButton1"},
        // x² + 0.1x + 1 has no real roots; its delta, too small to keep, must not show roots.
        SolveCase{"negative delta below the double range",
                  "1e-200",
                  "1e-201",
                  "1e-200",
                  {"the results are beyond the range of numbers"},
                  kUntouched,
                  "VemoXPButton1"},
        SolveCase{"a root beyond the double range",
                  "1e-300",
                  "1e10",
                  "0",
                  {"the results are beyond the range of numbers"},
                  kUntouched,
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
