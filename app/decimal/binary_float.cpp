#include "app/decimal/binary_float.h"

#include <memory>
#include <vector>

namespace app {
namespace {

constexpr std::uint64_t kLargestExactPlaces = 19;  // 10^19 < 2^64
// A solve meets five or six; the cap only bounds a caller that keeps one alive for long.
constexpr std::size_t kMostKept = 32;

// Above this the memory of a kept power is given back when the solve ends.
constexpr mpfr_prec_t kLargestKeptPrecision = 4096;

thread_local KeptPowersOfTen* tKept = nullptr;
// The kept powers' places, reused from solve to solve; the live ones are the first `used_`.
thread_local std::vector<std::unique_ptr<KeptPowersOfTen::Kept>> tPlaces;

std::uint64_t Places(std::int64_t exponent) {
  return exponent < 0 ? -static_cast<std::uint64_t>(exponent) : exponent;
}

unsigned long SmallPowerOfTen(std::uint64_t places) {
  unsigned long power = 1;
  for (std::uint64_t i = 0; i < places; ++i) power *= 10;
  return power;
}

int ComputePowerOfTen(mpfr_ptr out, std::int64_t exponent, mpfr_rnd_t direction) {
  const std::uint64_t places = Places(exponent);
  if (places <= kLargestExactPlaces) {
    if (exponent >= 0) return mpfr_set_ui(out, SmallPowerOfTen(places), direction);
    mpfr_set_ui(out, 1, MPFR_RNDN);
    return mpfr_div_ui(out, out, SmallPowerOfTen(places), direction);
  }
  mpfr_set_ui(out, 10, direction);
  return mpfr_pow_si(out, out, static_cast<long>(exponent), direction);
}

// Bounds at down's and up's precision from a power rounded to nearest with ternary value
// `side`: its neighbour on the far side of the exact power is taken at its own precision, where
// it lies on that side.
void BoundsAround(mpfr_ptr down, mpfr_ptr up, mpfr_srcptr nearest, int side) {
  const mpfr_prec_t precision = mpfr_get_prec(nearest);
  if (mpfr_get_prec(down) != precision) {
    BinaryFloat low(precision), high(precision);
    BoundsAround(low, high, nearest, side);
    mpfr_set(down, low, MPFR_RNDD);
    mpfr_set(up, high, MPFR_RNDU);
    return;
  }
  if (down != nearest) mpfr_set(down, nearest, MPFR_RNDN);
  mpfr_set(up, nearest, MPFR_RNDN);
  if (side > 0) mpfr_nextbelow(down);
  if (side < 0) mpfr_nextabove(up);
}

}  // namespace

int PowerOfTen(mpfr_ptr out, std::int64_t exponent, mpfr_rnd_t direction) {
  KeptPowersOfTen* kept = Places(exponent) > kLargestExactPlaces && direction == MPFR_RNDN
                              ? KeptPowersOfTen::Active()
                              : nullptr;
  if (kept != nullptr) {
    if (const KeptPowersOfTen::Kept* k = kept->Find(exponent, mpfr_get_prec(out))) {
      mpfr_set(out, k->value, MPFR_RNDN);
      return k->side;
    }
  }
  const int side = ComputePowerOfTen(out, exponent, direction);
  if (kept != nullptr) kept->Keep(exponent, out, side);
  return side;
}

void PowerOfTenBounds(mpfr_ptr down, mpfr_ptr up, std::int64_t exponent) {
  const KeptPowersOfTen* kept =
      Places(exponent) > kLargestExactPlaces ? KeptPowersOfTen::Active() : nullptr;
  const KeptPowersOfTen::Kept* k = kept ? kept->Near(exponent, mpfr_get_prec(down)) : nullptr;
  if (k == nullptr) {
    // Not kept: the powers worth keeping are those of the terms, which the units lie near.
    BoundsAround(down, up, down, ComputePowerOfTen(down, exponent, MPFR_RNDN));
    return;
  }
  BoundsAround(down, up, k->value, k->side);
  ShiftPowerOfTenBounds(down, up, exponent - k->exponent);
}

void ShiftPowerOfTenBounds(mpfr_ptr down, mpfr_ptr up, std::int64_t places) {
  if (places == 0) return;
  const unsigned long factor = SmallPowerOfTen(Places(places));
  if (places > 0) {
    mpfr_mul_ui(down, down, factor, MPFR_RNDD);
    mpfr_mul_ui(up, up, factor, MPFR_RNDU);
  } else {
    mpfr_div_ui(down, down, factor, MPFR_RNDD);
    mpfr_div_ui(up, up, factor, MPFR_RNDU);
  }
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

KeptPowersOfTen::Kept::Kept(mpfr_prec_t precision) : value(precision) {}

void KeptPowersOfTen::Kept::Set(std::int64_t e, mpfr_srcptr power, int ternary) {
  exponent = e;
  mpfr_set_prec(value, mpfr_get_prec(power));  // reuses the memory when it is large enough
  mpfr_set(value, power, MPFR_RNDN);
  side = ternary;
}

KeptPowersOfTen::KeptPowersOfTen() : outermost_(tKept == nullptr) {
  if (outermost_) tKept = this;
}

KeptPowersOfTen::~KeptPowersOfTen() {
  if (!outermost_) return;
  tKept = nullptr;
  // The places stay for the thread's next solve, but not the memory of huge precisions.
  std::erase_if(tPlaces,
                [](const auto& k) { return mpfr_get_prec(k->value) > kLargestKeptPrecision; });
}

KeptPowersOfTen* KeptPowersOfTen::Active() {
  return tKept;
}

const KeptPowersOfTen::Kept* KeptPowersOfTen::Find(std::int64_t exponent,
                                                   mpfr_prec_t precision) const {
  for (std::size_t i = 0; i < used_; ++i) {
    const Kept& k = *tPlaces[i];
    if (k.exponent == exponent && mpfr_get_prec(k.value) == precision) return &k;
  }
  return nullptr;
}

const KeptPowersOfTen::Kept* KeptPowersOfTen::Near(std::int64_t exponent,
                                                   mpfr_prec_t precision) const {
  const Kept* best = nullptr;
  std::uint64_t bestCost = 0;
  for (std::size_t i = 0; i < used_; ++i) {
    const Kept& k = *tPlaces[i];
    const std::uint64_t distance = Places(exponent - k.exponent);
    // A lower precision would give bounds too wide for a proof at this one.
    if (distance > kLargestExactPlaces || mpfr_get_prec(k.value) < precision) continue;
    // A higher one counts as one place further: it costs a rounding.
    const std::uint64_t cost = distance + (mpfr_get_prec(k.value) == precision ? 0 : 1);
    if (best == nullptr || cost < bestCost) {
      best = &k;
      bestCost = cost;
    }
  }
  return best;
}

void KeptPowersOfTen::Keep(std::int64_t exponent, mpfr_srcptr power, int side) {
  if (used_ == kMostKept) return;
  if (used_ == tPlaces.size()) tPlaces.push_back(std::make_unique<Kept>(mpfr_get_prec(power)));
  tPlaces[used_++]->Set(exponent, power, side);
}

}  // namespace app
