#include "app/quadratic.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// A product kept exactly as the unevaluated sum hi + lo, times 2^exp.
struct ScaledProduct {
  double hi = 0;
  double lo = 0;
  int exp = 0;
};

// x · y with both mantissas in [0.5, 1), so the product can neither overflow nor underflow
// whatever the exponents of x and y are.
ScaledProduct ExactProduct(double x, double y) {
  int ex = 0;
  int ey = 0;
  const double mx = std::frexp(x, &ex);
  const double my = std::frexp(y, &ey);
  ScaledProduct p;
  p.hi = mx * my;
  p.lo = std::fma(mx, my, -p.hi);
  p.exp = ex + ey;
  return p;
}

// B² − 4AC as scaled · 2^top, for finite coefficients.
struct ScaledDiscriminant {
  double scaled = 0;
  int top = 0;
};

ScaledDiscriminant Scaled(double a, double b, double c) {
  const bool noSquare = b == 0;
  const bool noProduct = a == 0 || c == 0;
  if (noSquare && noProduct) {
    return {};
  }
  const ScaledProduct square = ExactProduct(b, b);
  ScaledProduct product = ExactProduct(a, c);
  product.exp += 2;  // the factor 4, exactly

  // Bring both terms to the exponent of the larger one. A term that falls far below it may lose
  // its low bits to underflow, but it is then far below the last place of the result as well.
  const int top = noSquare    ? product.exp
                  : noProduct ? square.exp
                              : std::max(square.exp, product.exp);
  const double p = noSquare ? 0.0 : std::ldexp(square.hi, square.exp - top);
  const double dp = noSquare ? 0.0 : std::ldexp(square.lo, square.exp - top);
  const double q = noProduct ? 0.0 : std::ldexp(product.hi, product.exp - top);
  const double dq = noProduct ? 0.0 : std::ldexp(product.lo, product.exp - top);

  // p − q is exact when the terms are close (where cancellation would hurt); the rounding errors
  // of the two products then supply the digits that cancellation removed.
  return {(p - q) + (dp - dq), top};
}

}  // namespace

std::optional<double> Discriminant(double a, double b, double c) {
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) {
    return std::nullopt;
  }
  const ScaledDiscriminant d = Scaled(a, b, c);
  const double delta = std::ldexp(d.scaled, d.top);
  if (!std::isfinite(delta)) {
    return std::nullopt;
  }
  return delta;
}

int DiscriminantSign(double a, double b, double c) {
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) {
    return 0;
  }
  const double scaled = Scaled(a, b, c).scaled;
  return (scaled > 0) - (scaled < 0);
}

std::optional<Roots> SolveRoots(double a, double b, double c) {
  if (a == 0 || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) {
    return std::nullopt;
  }
  const int k = std::ilogb(std::max({std::abs(a), std::abs(b), std::abs(c)}));
  a = std::scalbn(a, -k);
  b = std::scalbn(b, -k);
  c = std::scalbn(c, -k);
  // With the largest coefficient in [1, 2) delta is at most 20: it cannot overflow.
  const double s = std::sqrt(std::max(*Discriminant(a, b, c), 0.0));

  // −(B + sign(B)·√delta) / 2 adds numbers of one sign: no cancellation.
  const double half = (std::abs(b) + s) / 2;
  const double q = b >= 0 ? -half : half;
  Roots roots;
  if (q == 0) {
    // B = 0 and delta = 0, so C = 0: the double root 0.
    roots = Roots{0.0, 0.0};
  } else if (b >= 0) {
    roots = Roots{q / a, c / q};
  } else {
    roots = Roots{c / q, q / a};
  }
  if (!std::isfinite(roots.x1) || !std::isfinite(roots.x2)) {
    return std::nullopt;
  }
  return roots;
}

}  // namespace app
