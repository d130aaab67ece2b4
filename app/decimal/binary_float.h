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

// down <= 10^exponent <= up, of one precision, at most a few units in the last place apart. Derived
// from a kept power (KeptPowersOfTen) within 10^±19 of it where there is one.
void PowerOfTenBounds(mpfr_ptr down, mpfr_ptr up, std::int64_t exponent);

// Bounds of a power of ten (down <= 10^e <= up) made bounds of 10^(e + places), |places| <= 19.
void ShiftPowerOfTenBounds(mpfr_ptr down, mpfr_ptr up, std::int64_t places);

// x × 10^exponent, rounded toward `direction`: one rounding up to 10^±19, beyond that two (of
// the power and of the product), both toward `direction`, so directed roundings of an x >= 0
// stay on their side.
void ScaleByPowerOfTen(mpfr_ptr x, std::int64_t exponent, mpfr_rnd_t direction);

// While one lives on a thread, the powers beyond 10^±19 that PowerOfTen rounds to nearest there
// are kept (a pow each otherwise), and PowerOfTenBounds derives neighbours from them. One solve
// meets the same few powers as its terms and as the units of its shown digits. An inner one
// while another lives adds nothing: the outer keeps them all.
class KeptPowersOfTen {
 public:
  KeptPowersOfTen();
  ~KeptPowersOfTen();
  KeptPowersOfTen(const KeptPowersOfTen&) = delete;
  KeptPowersOfTen& operator=(const KeptPowersOfTen&) = delete;

  struct Kept {
    explicit Kept(mpfr_prec_t precision);
    void Set(std::int64_t e, mpfr_srcptr power, int ternary);
    std::int64_t exponent = 0;
    BinaryFloat value;  // to nearest
    int side = 0;       // its ternary value
  };
  // The thread's kept powers, or null when none is alive.
  static KeptPowersOfTen* Active();
  const Kept* Find(std::int64_t exponent, mpfr_prec_t precision) const;
  // The kept power nearest to 10^exponent within 10^±19 of at least `precision`, preferring
  // that precision.
  const Kept* Near(std::int64_t exponent, mpfr_prec_t precision) const;
  void Keep(std::int64_t exponent, mpfr_srcptr power, int side);

 private:
  bool outermost_;
  std::size_t used_ = 0;
};

}  // namespace app
