#include "app/quadratic.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/decimal/binary_float.h"
#include "app/decimal/exact_decimal.h"

namespace {

// The expected texts are the exact values of B² − 4AC, √delta and (−B ∓ √delta) / 2A for the
// coefficients' decimal texts, rounded to 15 digits half away from zero (worked out in exact
// rational arithmetic outside the program).
struct HardCase {
  const char* what;
  const char* a;
  const char* b;
  const char* c;
  const char* delta;
  // √delta, X1, X2; empty when delta < 0.
  const char* root;
  const char* x1;
  const char* x2;
};

std::ostream& operator<<(std::ostream& os, const HardCase& h) {
  return os << h.what;
}

app::ExactDecimal Exact(const char* text) {
  return app::ExactDecimal::FromText(text).value();
}

std::string Shown(const forms::DecimalParts& parts) {
  return forms::DecimalText(parts);
}

class QuadraticAccuracy : public testing::TestWithParam<HardCase> {};

TEST_P(QuadraticAccuracy, EveryShownDigitIsRight) {
  const HardCase& h = GetParam();
  const app::ExactDecimal a = Exact(h.a), b = Exact(h.b), c = Exact(h.c);
  const app::Discriminant delta(a, b, c);
  EXPECT_EQ(Shown(app::RoundToShownDigits(delta)), h.delta);
  {
    const app::KeptPowersOfTen kept;  // as a solve rounds it: the same digits
    EXPECT_EQ(Shown(app::RoundToShownDigits(delta)), h.delta);
  }
  if (delta.Sign() < 0) {
    EXPECT_STREQ(h.root, "") << "the table expects roots";
    return;
  }
  const app::ShownRoots roots = app::SolveRoots(a, b, c, delta);
  EXPECT_EQ(Shown(roots.root), h.root);
  EXPECT_EQ(Shown(roots.x1), h.x1);
  EXPECT_EQ(Shown(roots.x2), h.x2);
}

INSTANTIATE_TEST_SUITE_P(
    HardCases, QuadraticAccuracy,
    testing::Values(
        HardCase{"simple", "1", "-3", "2", "1", "1", "1", "2"},
        HardCase{"double root", "1", "2", "1", "0", "0", "-1", "-1"},
        HardCase{"negative leading coefficient", "-2", "3", "5", "49", "7", "2.5", "-1"},
        HardCase{"one tiny root", "1", "1e8", "1", "1E+16", "100000000", "-100000000", "-1E-08"},
        HardCase{"one tiny root, B negative", "1", "-1e8", "1", "1E+16", "100000000", "1E-08",
                 "100000000"},
        HardCase{"roots 1e30 apart", "1", "1e15", "1", "1E+30", "1E+15", "-1E+15", "-1E-15"},
        // Kahan's example: B² and 4AC agree in all but the last few of their digits.
        HardCase{"near-equal roots", "94906265.625", "-189812534", "94906268.375", "7.5625", "2.75",
                 "1", "1.00000002897596"},
        HardCase{"near-equal roots, delta far below B²", "1", "-2.00000001490116119384765625",
                 "1.00000001490116119384765625", "2.22044604925031E-16", "1.49011611938477E-08",
                 "1", "1.00000001490116"},
        HardCase{"equal roots from decimal coefficients", "0.1", "-0.2", "0.1", "0", "0", "1", "1"},
        HardCase{"squares beyond the doubles", "3.6855101804897865e+165", "-7.371020360979575e+165",
                 "9.21377545122447e+164", "4.07489558714816E+331", "6.38349088442066E+165",
                 "0.133974596215561", "1.86602540378444"},
        HardCase{"squares beyond the doubles, double root", "4.149515568880993e+180",
                 "-8.299031137761986e+180", "4.149515568880993e+180", "0", "0", "1", "1"},
        HardCase{"huge coefficients", "1e200", "-3e200", "2e200", "1E+400", "1E+200", "1", "2"},
        HardCase{"squares below the doubles", "1e-200", "-3e-200", "2e-200", "1E-400", "1E-200",
                 "1", "2"},
        HardCase{"tiny coefficients", "3e-160", "7e-160", "-1e-160", "6.1E-319",
                 "7.81024967590665E-160", "-2.46837494598444", "0.135041612651109"},
        HardCase{"the edge of the range", "1e-9999", "1e9999", "1", "1E+19998", "1E+9999",
                 "-1E+19998", "-1E-9999"},
        HardCase{"magnitudes far apart", "1e-100", "1", "1e100", "-3", "", "", ""},
        HardCase{"C = 0", "2", "3", "0", "9", "3", "-1.5", "0"},
        HardCase{"B = 0", "4", "0", "-9", "144", "12", "-1.5", "1.5"},
        HardCase{"B = C = 0", "5", "0", "0", "0", "0", "0", "0"},
        HardCase{"negative delta", "1", "0", "1", "-4", "", "", ""},
        HardCase{"negative delta below the doubles", "1e-200", "0", "1e-200", "-4E-400", "", "",
                 ""},
        HardCase{"negative delta below the doubles, B not 0", "1e-200", "1e-201", "1e-200",
                 "-3.99E-400", "", "", ""},
        // 1.000000000000005 and -1.000000000000005 lie exactly halfway between two shown values.
        HardCase{"exact tie", "1", "-3.000000000000005", "2.00000000000001", "0.99999999999999",
                 "0.999999999999995", "1.00000000000001", "2"},
        HardCase{"exact tie below zero", "-1", "-3.000000000000005", "-2.00000000000001",
                 "0.99999999999999", "0.999999999999995", "-1.00000000000001", "-2"}));

}  // namespace
