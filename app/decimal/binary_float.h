// A binary floating-point number of MPFR, of a precision fixed at its birth, released with its
// scope. Converts to MPFR's pointer types, so it goes straight into MPFR's calls.
#pragma once

#include <mpfr.h>

#include <cstdint>

namespace app {

class BinaryFloat {
 public:
  explicit BinaryFloat(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
  ~BinaryFloat() { mpfr_clear(value_); }
  BinaryFloat(const BinaryFloat&) = delete;
  BinaryFloat& operator=(const BinaryFloat&) = delete;

  operator mpfr_ptr() { return value_; }
  operator mpfr_srcptr() const { return value_; }

 private:
  mpfr_t value_;
};

// 10^exponent rounded toward `direction`; returns MPFR's ternary value: the sign of the result
// minus the exact power.
int PowerOfTen(mpfr_ptr out, std::int64_t exponent, mpfr_rnd_t direction);

// x × 10^exponent, rounded toward `direction`: one rounding up to 10^±19, beyond that two (of
// the power and of the product), both toward `direction`, so directed roundings of an x >= 0
// stay on their side.
void ScaleByPowerOfTen(mpfr_ptr x, std::int64_t exponent, mpfr_rnd_t direction);

}  // namespace app
