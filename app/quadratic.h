// The arithmetic of the solve command on exact decimals, kept apart from the window so it can be
// tested alone.
//
// delta is exact. It, √delta and the roots are each rounded from an approximation whose precision
// grows until every shown digit is proven right, so a perfect square gives exact roots and a
// double root shows as one. The roots come from the pairing that avoids cancellation: the root
// without it from the formula, the other from the product of the roots (C / A), so a root much
// smaller than the other needs no extra precision.
#pragma once

#include <optional>

#include "app/decimal/correct_rounding.h"
#include "app/decimal/exact_decimal.h"
#include "platform/forms/units/convert.h"

namespace app {

// delta = B² − 4AC, exact. Where its two terms lie orders of ten apart, the larger gives its sign
// and its approximations, and the exact difference, whose digits span all those orders, is
// worked out only if a comparison near a halfway point needs it.
class Discriminant : public RealNumber {
 public:
  Discriminant(const ExactDecimal& a, const ExactDecimal& b, const ExactDecimal& c);

  int Sign() const { return sign_; }
  const ExactDecimal& Exact() const;
  void Approximate(mpfr_ptr out) const override;
  int CompareWith(const ExactDecimal& m) const override { return Compare(Exact(), m); }

 private:
  ExactDecimal square_;   // B²
  ExactDecimal product_;  // 4AC
  bool apart_;
  int sign_;
  mutable std::optional<ExactDecimal> exact_;
};

// What the solve shows besides delta, each rounded to the shown digits.
struct ShownRoots {
  forms::DecimalParts root;  // √delta
  forms::DecimalParts x1;    // (−B − √delta) / 2A
  forms::DecimalParts x2;    // (−B + √delta) / 2A
};

// For A ≠ 0 and the delta of A, B and C, when it is >= 0.
ShownRoots SolveRoots(const ExactDecimal& a, const ExactDecimal& b, const ExactDecimal& c,
                      const Discriminant& delta);

}  // namespace app
