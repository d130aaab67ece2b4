// Results rounded to the 15 significant digits the calculator shows, every digit right.
#pragma once

#include <mpfr.h>

#include "app/decimal/exact_decimal.h"
#include "platform/forms/units/convert.h"

namespace app {

constexpr int kShownDigits = 15;

// A real number known through two questions: an approximation as close as asked, and its exact
// place beside any decimal. An exact decimal, a square root, a root of an equation.
class RealNumber {
 public:
  virtual ~RealNumber() = default;
  // An approximation y of x at `out`'s precision p with |y − x| <= 2^(2−p) |y|, so 0 only for 0.
  virtual void Approximate(mpfr_ptr out) const = 0;
  // The sign of (x − m), exactly.
  virtual int CompareWith(const ExactDecimal& m) const = 0;
};

// Rounded to kShownDigits significant digits, half away from zero: the approximation proposes
// the digits, which stand when its error bound keeps clear of the halfway points around them;
// near one, exact comparisons with those points decide, or ask for a closer approximation. An
// exact tie needs none: it rounds away from zero.
forms::DecimalParts RoundToShownDigits(const RealNumber& x);

// An exact decimal as such a number.
class ExactNumber : public RealNumber {
 public:
  explicit ExactNumber(const ExactDecimal& x) : x_(x) {}
  void Approximate(mpfr_ptr out) const override { x_.ToBinary(out); }
  int CompareWith(const ExactDecimal& m) const override { return Compare(x_, m); }

 private:
  const ExactDecimal& x_;
};

}  // namespace app
