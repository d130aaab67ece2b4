#include "app/quadratic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

// The reference: quadruple precision holds the products of two doubles exactly and has room for
// the exponents of every square below, so only the final roundings differ from the exact values.
using Quad = __float128;

Quad QuadAbs(Quad x) {
  return x < 0 ? -x : x;
}

Quad QuadSqrt(Quad x) {
  if (x <= 0) {
    return 0;
  }
  Quad r = std::sqrt(static_cast<double>(x));
  if (r == 0 || r > std::numeric_limits<double>::max()) {
    // x lies outside the double range: start from a power of two near its root.
    r = 1;
    while (r * r < x) r *= 2;
    while (r * r > x) r /= 2;
  }
  for (int i = 0; i < 8; ++i) {
    r = (r + x / r) / 2;
  }
  return r;
}

Quad ExactDelta(double a, double b, double c) {
  return static_cast<Quad>(b) * b - static_cast<Quad>(a) * c * 4;
}

// X1 and X2 of the reference, the small one from the product of the roots so that quadruple
// precision does not suffer the cancellation either.
void ExactRoots(double a, double b, double c, Quad* x1, Quad* x2) {
  const Quad qa = a, qb = b, qc = c;
  const Quad s = QuadSqrt(ExactDelta(a, b, c));
  if (b >= 0) {
    *x1 = (-qb - s) / (2 * qa);
    *x2 = *x1 == 0 ? 0 : qc / (qa * *x1);
  } else {
    *x2 = (-qb + s) / (2 * qa);
    *x1 = *x2 == 0 ? 0 : qc / (qa * *x2);
  }
}

// Distance of `value` from `exact` in units of the last place of the double nearest `exact`.
double Ulps(double value, Quad exact) {
  const double nearest = static_cast<double>(exact);
  if (nearest == 0) {
    return value == 0 ? 0 : std::numeric_limits<double>::infinity();
  }
  const double ulp = std::nextafter(std::abs(nearest), std::numeric_limits<double>::infinity()) -
                     std::abs(nearest);
  return static_cast<double>(QuadAbs(static_cast<Quad>(value) - exact) / ulp);
}

struct HardCase {
  const char* what;
  double a, b, c;
};

std::ostream& operator<<(std::ostream& os, const HardCase& h) {
  return os << h.what;
}

class QuadraticAccuracy : public testing::TestWithParam<HardCase> {};

TEST_P(QuadraticAccuracy, DeltaAndRootsWithinFourUlps) {
  const HardCase& h = GetParam();
  const Quad exactDelta = ExactDelta(h.a, h.b, h.c);
  const auto delta = app::Discriminant(h.a, h.b, h.c);
  EXPECT_EQ(app::DiscriminantSign(h.a, h.b, h.c), (exactDelta > 0) - (exactDelta < 0));
  if (std::abs(static_cast<double>(exactDelta)) <= std::numeric_limits<double>::max()) {
    ASSERT_TRUE(delta.has_value());
    EXPECT_LE(Ulps(*delta, exactDelta), 4) << "delta " << *delta;
  } else {
    EXPECT_FALSE(delta.has_value());
  }
  if (exactDelta < 0) {
    return;
  }
  Quad x1 = 0, x2 = 0;
  ExactRoots(h.a, h.b, h.c, &x1, &x2);
  const auto roots = app::SolveRoots(h.a, h.b, h.c);
  ASSERT_TRUE(roots.has_value());
  EXPECT_LE(Ulps(roots->x1, x1), 4) << "x1 " << roots->x1;
  EXPECT_LE(Ulps(roots->x2, x2), 4) << "x2 " << roots->x2;
}

INSTANTIATE_TEST_SUITE_P(
    HardCases, QuadraticAccuracy,
    testing::Values(
        HardCase{"simple", 1, -3, 2}, HardCase{"double root", 1, 2, 1},
        HardCase{"negative leading coefficient", -2, 3, 5}, HardCase{"one tiny root", 1, 1e8, 1},
        HardCase{"one tiny root, B negative", 1, -1e8, 1}, HardCase{"roots 1e15 apart", 1, 1e15, 1},
        // Kahan's example: B² and 4AC agree in all but the last few of their digits.
        HardCase{"near-equal roots", 94906265.625, -189812534, 94906268.375},
        HardCase{"near-equal roots, delta below one ulp of B²", 1, -2 * (1 + 0x1p-27), 1 + 0x1p-26},
        HardCase{"equal roots from inexact coefficients", 0.1, -0.2, 0.1},
        HardCase{"squares overflow, delta does not", 0x1p550, -0x1p551 * (1 + 0x1p-52),
                 0x1p548 * (1 + 0x1p-51)},
        HardCase{"squares overflow, double root", 0x1p600, -0x1p601, 0x1p600},
        HardCase{"huge coefficients", 1e200, -3e200, 2e200},
        HardCase{"squares underflow", 1e-200, -3e-200, 2e-200},
        HardCase{"tiny coefficients", 3e-160, 7e-160, -1e-160},
        HardCase{"magnitudes far apart", 1e-100, 1, 1e100}, HardCase{"C = 0", 2, 3, 0},
        HardCase{"B = 0", 4, 0, -9}, HardCase{"B = C = 0", 5, 0, 0},
        HardCase{"negative delta", 1, 0, 1},
        // The exact deltas (-4e-400, about -4e-400) read as 0: only the sign tells them apart.
        HardCase{"negative delta below the double range", 1e-200, 0, 1e-200},
        HardCase{"negative delta below the double range, B not 0", 1e-200, 1e-201, 1e-200}));

TEST(Quadratic, DeltaBeyondTheDoubleRangeIsNotAValue) {
  EXPECT_FALSE(app::Discriminant(1, 1e200, 1).has_value());
  EXPECT_FALSE(app::Discriminant(-1e200, 0, 1e200).has_value());
  EXPECT_FALSE(app::Discriminant(1, std::numeric_limits<double>::infinity(), 1).has_value());
  EXPECT_FALSE(app::Discriminant(1, std::nan(""), 1).has_value());
}

TEST(Quadratic, SmallRootIsNotLostToCancellation) {
  const auto roots = app::SolveRoots(1, 1e8, 1);
  ASSERT_TRUE(roots.has_value());
  EXPECT_DOUBLE_EQ(roots->x1, -1e8);
  EXPECT_DOUBLE_EQ(roots->x2, -1e-8);
}

TEST(Quadratic, NoRootsWithoutAQuadraticOrBeyondTheRange) {
  EXPECT_FALSE(app::SolveRoots(0, 2, 1).has_value());
  EXPECT_FALSE(app::SolveRoots(-0.0, 2, 1).has_value());
  EXPECT_FALSE(app::SolveRoots(1e-300, 1e300, 0).has_value());  // the root -1e600
  EXPECT_FALSE(app::SolveRoots(1, std::nan(""), 0).has_value());
}

}  // namespace
