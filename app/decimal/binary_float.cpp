#include "app/decimal/binary_float.h"

namespace app {
namespace {

constexpr std::uint64_t kLargestExactPlaces = 19;  // 10^19 < 2^64

std::uint64_t Places(std::int64_t exponent) {
  return exponent < 0 ? -static_cast<std::uint64_t>(exponent) : exponent;
}

unsigned long SmallPowerOfTen(std::uint64_t places) {
  unsigned long power = 1;
  for (std::uint64_t i = 0; i < places; ++i) power *= 10;
  return power;
}

}  // namespace

int PowerOfTen(mpfr_ptr out, std::int64_t exponent, mpfr_rnd_t direction) {
  const std::uint64_t places = Places(exponent);
  if (places <= kLargestExactPlaces) {
    if (exponent >= 0) return mpfr_set_ui(out, SmallPowerOfTen(places), direction);
    mpfr_set_ui(out, 1, MPFR_RNDN);
    return mpfr_div_ui(out, out, SmallPowerOfTen(places), direction);
  }
  mpfr_set_ui(out, 10, direction);
  return mpfr_pow_si(out, out, static_cast<long>(exponent), direction);
}

void ScaleByPowerOfTen(mpfr_ptr x, std::int64_t exponent, mpfr_rnd_t direction) {
  if (exponent == 0) return;
  const std::uint64_t places = Places(exponent);
  if (places <= kLargestExactPlaces) {  // one exact factor, one rounding
    if (exponent > 0) {
      mpfr_mul_ui(x, x, SmallPowerOfTen(places), direction);
    } else {
      mpfr_div_ui(x, x, SmallPowerOfTen(places), direction);
    }
    return;
  }
  BinaryFloat power(mpfr_get_prec(x));
  PowerOfTen(power, exponent, direction);
  mpfr_mul(x, x, power, direction);
}

}  // namespace app
