#include "app/decimal/exact_decimal.h"

#include <algorithm>
#include <utility>

#include "app/decimal/binary_float.h"

namespace app {
namespace {

mpz_class PowerOfTen(std::int64_t n) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(n));
  return power;
}

// The significand of x written with the smaller exponent `to`.
mpz_class Aligned(const mpz_class& significand, std::int64_t exponent, std::int64_t to) {
  return exponent == to ? significand : mpz_class(significand * PowerOfTen(exponent - to));
}

// The exponent of the leading digit, or one more: GMP's digit count is exact or one too many.
std::int64_t LeadingExponentOrOneMore(const mpz_class& significand, std::int64_t exponent) {
  return exponent + static_cast<std::int64_t>(mpz_sizeinbase(significand.get_mpz_t(), 10)) - 1;
}

}  // namespace

ExactDecimal::ExactDecimal(mpz_class significand, std::int64_t exponent)
    : significand_(std::move(significand)), exponent_(exponent) {
  if (significand_ == 0) exponent_ = 0;
}

ExactDecimal::ExactDecimal(const forms::DecimalParts& parts) {
  if (parts.digits.empty()) return;
  significand_.set_str(parts.digits, 10);
  if (parts.negative) significand_ = -significand_;
  exponent_ = parts.exponent;
}

std::optional<ExactDecimal> ExactDecimal::FromText(std::string_view text) {
  forms::DecimalParts parts;
  if (!forms::ScanNumber(text, &parts)) return std::nullopt;
  return ExactDecimal(parts);
}

forms::DecimalParts ExactDecimal::Parts() const {
  forms::DecimalParts parts;
  if (Sign() == 0) return parts;
  parts.negative = Sign() < 0;
  parts.digits = mpz_class(abs(significand_)).get_str();
  parts.exponent = exponent_;
  // DecimalParts hold no trailing zeros.
  const std::size_t end = parts.digits.find_last_not_of('0') + 1;
  parts.exponent += static_cast<std::int64_t>(parts.digits.size() - end);
  parts.digits.resize(end);
  return parts;
}

std::int64_t ExactDecimal::LeadingExponent() const {
  if (Sign() == 0) return 0;
  const std::int64_t estimate = LeadingExponentOrOneMore(significand_, exponent_);
  if (estimate > exponent_ && abs(significand_) < PowerOfTen(estimate - exponent_)) {
    return estimate - 1;
  }
  return estimate;
}

void ExactDecimal::ToBinary(mpfr_ptr out) const {
  mpfr_set_z(out, significand_.get_mpz_t(), MPFR_RNDN);
  if (Sign() != 0) ScaleByPowerOfTen(out, exponent_, MPFR_RNDN);
}

ExactDecimal operator+(const ExactDecimal& x, const ExactDecimal& y) {
  if (x.Sign() == 0) return y;
  if (y.Sign() == 0) return x;
  const std::int64_t to = std::min(x.exponent_, y.exponent_);
  return {Aligned(x.significand_, x.exponent_, to) + Aligned(y.significand_, y.exponent_, to), to};
}

ExactDecimal operator*(const ExactDecimal& x, const ExactDecimal& y) {
  return {x.significand_ * y.significand_, x.exponent_ + y.exponent_};
}

bool MuchSmaller(const ExactDecimal& x, const ExactDecimal& y, std::int64_t orders) {
  if (y.Sign() == 0) return false;
  if (x.Sign() == 0) return true;
  // With the leading exponents ex <= ex' and ey >= ey' - 1 of the estimates ex' and ey',
  // |x| / |y| < 10^(ex + 1 - ey) <= 10^(ex' + 2 - ey').
  return LeadingExponentOrOneMore(x.significand_, x.exponent_) + 2 + orders <=
         LeadingExponentOrOneMore(y.significand_, y.exponent_);
}

int Compare(const ExactDecimal& x, const ExactDecimal& y) {
  const int sx = x.Sign(), sy = y.Sign();
  if (sx != sy || sx == 0) return (sx > sy) - (sx < sy);
  if (MuchSmaller(x, y, 1)) return -sx;
  if (MuchSmaller(y, x, 1)) return sx;
  const std::int64_t to = std::min(x.exponent_, y.exponent_);
  const int c =
      cmp(Aligned(x.significand_, x.exponent_, to), Aligned(y.significand_, y.exponent_, to));
  return (c > 0) - (c < 0);
}

}  // namespace app
