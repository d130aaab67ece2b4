// The exact forms of the results' tooltips, against a table worked out apart from the program
// (exact_forms_reference.py: Python's fractions, the square part found by another search, and
// every form checked against the quadratic formula at 60 digits).
#include "app/exact_forms.h"

#include <gtest/gtest.h>

#include <string>

namespace {

app::ExactDecimal Exact(const char* text) {
  return app::ExactDecimal::FromText(text).value();
}

TEST(ExactForms, MatchTheReference) {
  // A, B, C; √delta, X1, X2. Empty: the box shows the value exactly.
  const struct {
    const char *a, *b, *c, *root, *x1, *x2;
  } cases[] = {
      {"2", "0", "-4", "4√2", "−√2", "√2"},
      {"1", "-3", "1", "√5", "(3 − √5)/2", "(3 + √5)/2"},
      {"1", "0", "-2", "2√2", "−√2", "√2"},
      {"1", "-3", "2", "", "", ""},
      {"3", "-7", "4", "", "", "4/3"},
      {"1", "0", "-20", "4√5", "−2√5", "2√5"},
      {"-1", "0", "2", "2√2", "√2", "−√2"},
      {"1", "1", "-1", "√5", "(−1 − √5)/2", "(−1 + √5)/2"},
      {"9", "0", "-2", "6√2", "−√2/3", "√2/3"},
      {"1", "-2", "-1", "2√2", "1 − √2", "1 + √2"},
      {"0.5", "0", "-1", "√2", "−√2", "√2"},
      {"1", "0.2", "-0.01", "√2/5", "(−1 − √2)/10", "(−1 + √2)/10"},
      {"2", "3", "-5", "", "", ""},
      {"6", "-1", "-1", "", "−1/3", ""},
      {"1", "0", "-99980001", "", "", ""},
      {"7", "-5", "-3", "√109", "(5 − √109)/14", "(5 + √109)/14"},
      {"1", "0", "-1e-4", "", "", ""},
      {"1", "2", "1", "", "", ""},
      {"3", "0", "-1", "2√3", "−√3/3", "√3/3"},
  };
  for (const auto& c : cases) {
    const app::ExactForms forms = app::FindExactForms(Exact(c.a), Exact(c.b), Exact(c.c));
    SCOPED_TRACE(std::string(c.a) + ", " + c.b + ", " + c.c);
    EXPECT_EQ(forms.root, c.root);
    EXPECT_EQ(forms.x1, c.x1);
    EXPECT_EQ(forms.x2, c.x2);
  }
}

TEST(ExactForms, DeltaIsItsExactDecimalWhereTheBoxRoundsIt) {
  EXPECT_EQ(app::FindExactForms(Exact("1"), Exact("1.23456789"), Exact("1")).delta,
            "\u22122.4758421249809479");
  EXPECT_EQ(app::FindExactForms(Exact("1"), Exact("-3"), Exact("2")).delta, "");
  EXPECT_EQ(app::FindExactForms(Exact("1"), Exact("0"), Exact("1")).delta, "") << "-4 is exact";
}

// Beyond what trial division settles quickly, or too long to read: the decimal alone.
TEST(ExactForms, GiveUpOnNumbersTooLargeToSimplify) {
  const struct {
    const char *what, *a, *b, *c;
  } cases[] = {
      // delta = 4 · 10007² · 10009: two primes past the trial bound, one of them squared
      {"square factor past the bound", "1", "0", "-1002301750441"},
      {"coefficient of many digits", "1", "0", "-2.00000000000000000000000000000001"},
      {"large exponent", "1", "0", "-2e40"},
  };
  for (const auto& c : cases) {
    const app::ExactForms forms = app::FindExactForms(Exact(c.a), Exact(c.b), Exact(c.c));
    EXPECT_EQ(forms.root, "") << c.what;
    EXPECT_EQ(forms.x1, "") << c.what;
    EXPECT_EQ(forms.x2, "") << c.what;
  }
}

TEST(ExactForms, TipsNameTheBoxAndGiveTheDecimalAfterTheExactForm) {
  EXPECT_EQ(app::ResultTip("X1", "(3 \u2212 \u221A5)/2", "0.381966011250105"),
            "X1 = (3 \u2212 \u221A5)/2 \u2248 0.381966011250105");
  EXPECT_EQ(app::ResultTip("X2", "", "2"), "X2 = 2");
}

}  // namespace
