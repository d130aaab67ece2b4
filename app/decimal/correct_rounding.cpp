#include "app/decimal/correct_rounding.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "app/decimal/binary_float.h"

namespace app {
namespace {

// digits × 10^exponent with the trailing zeros moved into the exponent.
forms::DecimalParts Parts(bool negative, std::string digits, std::int64_t exponent) {
  const std::size_t end = digits.find_last_not_of('0') + 1;
  exponent += static_cast<std::int64_t>(digits.size() - end);
  digits.resize(end);
  return {negative, std::move(digits), exponent};
}

// Adds one to a decimal digit string; 999 becomes 1000.
void AddOne(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// A proposal n × 10^exponent, n of kShownDigits digits, and the halfway points around it where
// the rounding changes: n ± 1/2 in units of 10^exponent, that is 100n ± 50 in units of
// 10^(exponent − 2). Below the smallest n (10^14) the next digit counts too, so the lower point
// is 100n − 5 there.
struct Proposal {
  explicit Proposal(mpfr_prec_t precision) : unitDown(precision), unitUp(precision) {}
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;
  mpz_class below, above;
  BinaryFloat unitDown, unitUp;  // enclose the unit 10^(exponent − 2)
};

// The exponent of the leading decimal digit of x > 0, from its binary exponent and the double
// nearest its significand: right but within a few parts in 10^15 of a power of ten.
std::int64_t LeadingExponentEstimate(mpfr_srcptr x) {
  constexpr double kLog10Of2 = 0.30102999566398119521;
  // x = m × 2^e with m in [1/2, 1), so log10(x) lies in [(e − 1) log10(2), e log10(2)): most
  // often both ends give the same digit.
  const double top = static_cast<double>(mpfr_get_exp(x)) * kLog10Of2;
  const double lead = std::floor(top);
  if (std::floor(top - kLog10Of2) == lead) return static_cast<std::int64_t>(lead);
  long binaryExponent = 0;
  const double significand = mpfr_get_d_2exp(&binaryExponent, x, MPFR_RNDN);
  return static_cast<std::int64_t>(
      std::floor(static_cast<double>(binaryExponent) * kLog10Of2 + std::log10(significand)));
}

// Whether n = `scaled`, which rounds to the smallest n, lies below it by more than 0.04 (so
// scaled × 25 below 25 × smallest − 1). Overwrites `scaled`.
bool BelowSmallestMargin(mpfr_ptr scaled, const mpz_class& smallest) {
  mpfr_mul_ui(scaled, scaled, 25, MPFR_RNDN);
  return mpfr_cmp_z(scaled, mpz_class(25 * smallest - 1).get_mpz_t()) < 0;
}

// The digits of the approximation rounded to kShownDigits; only a proposal, so the roundings on
// the way need not be exact.
void Propose(mpfr_srcptr approximation, Proposal& p) {
  const mpfr_prec_t precision = mpfr_get_prec(approximation);
  BinaryFloat magnitude(precision), scaled(precision);
  mpfr_abs(magnitude, approximation, MPFR_RNDN);
  p.negative = mpfr_signbit(approximation) != 0;
  p.exponent = LeadingExponentEstimate(magnitude) - (kShownDigits - 1);
  PowerOfTenBounds(p.unitDown, p.unitUp, p.exponent - 2);
  mpz_class smallest, n;
  mpz_ui_pow_ui(smallest.get_mpz_t(), 10, kShownDigits - 1);
  bool fromBelow = false;
  for (;;) {
    mpfr_div(scaled, magnitude, p.unitDown, MPFR_RNDN);
    mpfr_div_ui(scaled, scaled, 100, MPFR_RNDN);
    mpfr_get_z(n.get_mpz_t(), scaled, MPFR_RNDN);
    // The smallest n stands for what rounds to 15 nines one place lower only from 10^14 − 0.05
    // on; reached from above, anything clearly below is taken one place lower. The margin
    // dwarfs the roundings of `scaled`.
    const bool belowTheSmallest =
        n < smallest || (n == smallest && !fromBelow && BelowSmallestMargin(scaled, smallest));
    const int step = belowTheSmallest ? -1 : n >= 10 * smallest ? 1 : 0;
    if (step == 0) break;
    // A wrong estimate is off by one place: the unit moves by ten, derived from the last.
    fromBelow = step > 0;
    p.exponent += step;
    ShiftPowerOfTenBounds(p.unitDown, p.unitUp, step);
  }
  p.digits = n.get_str();
  p.below = 100 * n - (n == smallest ? 5 : 50);
  p.above = 100 * n + 50;
}

// Whether every number within the error bound of the approximation rounds to the proposal.
bool ClearOfHalfwayPoints(mpfr_srcptr approximation, const Proposal& p) {
  const mpfr_prec_t precision = mpfr_get_prec(approximation);
  BinaryFloat magnitude(precision), slack(precision), low(precision), high(precision);
  mpfr_abs(magnitude, approximation, MPFR_RNDN);
  mpfr_mul_2si(slack, magnitude, 2 - precision, MPFR_RNDN);
  mpfr_sub(low, magnitude, slack, MPFR_RNDD);
  mpfr_add(high, magnitude, slack, MPFR_RNDU);
  // The halfway points' bounds, from the bounds of the unit on the side that keeps them outside.
  BinaryFloat below(precision), above(precision);
  mpfr_mul_z(below, p.unitUp, p.below.get_mpz_t(), MPFR_RNDU);
  mpfr_mul_z(above, p.unitDown, p.above.get_mpz_t(), MPFR_RNDD);
  return mpfr_greater_p(low, below) && mpfr_less_p(high, above);
}

}  // namespace

forms::DecimalParts RoundToShownDigits(const RealNumber& x) {
  for (mpfr_prec_t precision = 64;; precision *= 2) {
    BinaryFloat approximation(precision);
    x.Approximate(approximation);
    if (mpfr_zero_p(approximation)) return {};
    Proposal p(precision);
    Propose(approximation, p);
    if (ClearOfHalfwayPoints(approximation, p)) {
      return Parts(p.negative, std::move(p.digits), p.exponent);
    }
    // Near a halfway point: compare with both exactly, by magnitude.
    const int sign = p.negative ? -1 : 1;
    const int fromAbove = sign * x.CompareWith({sign * p.above, p.exponent - 2});
    if (fromAbove == 0) {
      AddOne(p.digits);  // an exact tie: away from zero
      return Parts(p.negative, std::move(p.digits), p.exponent);
    }
    if (fromAbove < 0 && sign * x.CompareWith({sign * p.below, p.exponent - 2}) >= 0) {
      return Parts(p.negative, std::move(p.digits), p.exponent);
    }
  }
}

}  // namespace app
