// The arithmetic of the solve command, kept apart from the window so it can be tested alone.
//
// The textbook formulas lose most of their digits when B² and 4AC nearly cancel, when one root is
// much smaller than the other, or when B² overflows although the discriminant would not. These
// routines avoid all three, so the results are within a few units in the last place of the exact
// values for the given double coefficients.
#pragma once

#include <optional>

namespace app {

// B² − 4AC, or nothing when it lies beyond the double range. Computed from the exact products
// (fused multiply-add) on scaled mantissas, so neither cancellation nor an overflowing square
// spoils it.
std::optional<double> Discriminant(double a, double b, double c);

// The sign of B² − 4AC (−1, 0 or 1), also where the value itself is too small for a double and
// reads as 0; 0 for coefficients that are not finite.
int DiscriminantSign(double a, double b, double c);

struct Roots {
  double x1 = 0;  // (−B − √delta) / 2A
  double x2 = 0;  // (−B + √delta) / 2A
};

// The two real roots, for coefficients whose discriminant the caller found to be ≥ 0; or nothing
// when A is 0, a coefficient is not finite or a root lies beyond the double range. The
// coefficients are first scaled by one power of two (which changes no root), so the roots stay
// accurate when delta itself would overflow or underflow. A discriminant that only rounding at
// the very bottom of the range made negative counts as 0 (a double root). The root without
// cancellation comes from the formula, the other one from the product of the roots (C / A).
std::optional<Roots> SolveRoots(double a, double b, double c);

}  // namespace app
