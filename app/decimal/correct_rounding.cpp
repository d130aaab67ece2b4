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
  explicit Proposal(mpfr_prec_t precision) : unit(precision) {}
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;
  mpz_class below, above;
  BinaryFloat unit;  // 10^(exponent − 2), to nearest
  int unitSide = 0;  // MPFR's ternary value for it
};

// The digits of the approximation rounded to kShownDigits; only a proposal, so the roundings on
// the way need not be exact.
void Propose(mpfr_srcptr approximation, Proposal& p) {
  const mpfr_prec_t precision = mpfr_get_prec(approximation);
  BinaryFloat magnitude(precision), scaled(precision);
  mpfr_abs(magnitude, approximation, MPFR_RNDN);
  p.negative = mpfr_signbit(approximation) != 0;
  // The decimal exponent of the leading digit, estimated from the binary one.
  auto lead = static_cast<std::int64_t>(
      std::floor(static_cast<double>(mpfr_get_exp(magnitude) - 1) * std::log10(2.0)));
  mpz_class smallest, n;
  mpz_ui_pow_ui(smallest.get_mpz_t(), 10, kShownDigits - 1);
  for (;;) {
    p.exponent = lead - (kShownDigits - 1);
    p.unitSide = PowerOfTen(p.unit, p.exponent - 2, MPFR_RNDN);
    mpfr_div(scaled, magnitude, p.unit, MPFR_RNDN);
    mpfr_div_ui(scaled, scaled, 100, MPFR_RNDN);
    mpfr_get_z(n.get_mpz_t(), scaled, MPFR_RNDN);
    if (n < smallest) {
      --lead;
    } else if (n >= 10 * smallest) {
      ++lead;
    } else {
      break;
    }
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
  // The nearest unit and its neighbour on the other side of the exact power enclose it.
  BinaryFloat unitDown(precision), unitUp(precision);
  mpfr_set(unitDown, p.unit, MPFR_RNDN);
  mpfr_set(unitUp, p.unit, MPFR_RNDN);
  if (p.unitSide > 0) mpfr_nextbelow(unitDown);
  if (p.unitSide < 0) mpfr_nextabove(unitUp);
  BinaryFloat below(precision), above(precision);
  mpfr_mul_z(below, unitUp, p.below.get_mpz_t(), MPFR_RNDU);
  mpfr_mul_z(above, unitDown, p.above.get_mpz_t(), MPFR_RNDD);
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
