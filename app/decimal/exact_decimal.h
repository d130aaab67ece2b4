// A decimal number held exactly, as typed: every digit counts, whatever the size of its exponent.
#pragma once

#include <gmpxx.h>
#include <mpfr.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/forms/units/convert.h"

namespace app {

// significand × 10^exponent, on GMP's integers. Sums, differences and products are exact.
class ExactDecimal {
 public:
  ExactDecimal() = default;  // 0
  ExactDecimal(mpz_class significand, std::int64_t exponent);
  explicit ExactDecimal(const forms::DecimalParts& parts);

  // The text by the form runtime's lexical rules of numbers (any script's digits, the locale's
  // separator or U+066B, an exponent), exactly; nothing when it is not a number.
  static std::optional<ExactDecimal> FromText(std::string_view text);

  int Sign() const { return sgn(significand_); }
  // The value is Significand() × 10^Exponent().
  const mpz_class& Significand() const { return significand_; }
  std::int64_t Exponent() const { return exponent_; }
  // As DecimalText writes it: every digit.
  forms::DecimalParts Parts() const;
  // The exponent of the leading digit: 10^e <= |x| < 10^(e+1). 0 for zero.
  std::int64_t LeadingExponent() const;
  // At `out`'s precision p, with a relative error below 3 × 2^-p (at most three roundings).
  void ToBinary(mpfr_ptr out) const;
  ExactDecimal operator-() const { return {-significand_, exponent_}; }
  friend ExactDecimal operator+(const ExactDecimal& x, const ExactDecimal& y);
  friend ExactDecimal operator-(const ExactDecimal& x, const ExactDecimal& y) { return x + -y; }
  friend ExactDecimal operator*(const ExactDecimal& x, const ExactDecimal& y);
  // The sign of x − y.
  friend int Compare(const ExactDecimal& x, const ExactDecimal& y);
  // |x| < |y| / 10^orders, told from the digit counts and exponents alone, without lining up the
  // digits of numbers that may lie many orders of ten apart; false where that cannot tell.
  friend bool MuchSmaller(const ExactDecimal& x, const ExactDecimal& y, std::int64_t orders);

 private:
  mpz_class significand_;
  std::int64_t exponent_ = 0;
};

}  // namespace app
