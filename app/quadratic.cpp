#include "app/quadratic.h"

#include <cassert>
#include <optional>

#include "app/decimal/binary_float.h"

namespace app {
namespace {

// Guard bits for the steps of an approximation: each step adds at most 2^-(p + kGuardBits) of
// relative error, so the few steps together stay far inside the bound of 2^(2−p).
constexpr mpfr_prec_t kGuardBits = 8;

// The sign of s·√delta − t, exactly (s = ±1, delta >= 0): by the signs alone where they differ,
// else by comparing the squares.
int CompareSignedRoot(int s, const Discriminant& delta, const ExactDecimal& t) {
  if (s > 0) return t.Sign() < 0 ? 1 : delta.CompareWith(t * t);
  return t.Sign() > 0 ? -1 : -delta.CompareWith(t * t);
}

// What √delta and both roots are made of, at one working precision, worked out once for all
// three: A, C, √delta and q = −(B + sign(B)·√delta) / 2, which adds two numbers of one sign and
// so suffers no cancellation. Each value is within 4 × 2^-precision of its own.
class Ingredients {
 public:
  Ingredients(const ExactDecimal& a, const ExactDecimal& b, const ExactDecimal& c,
              const Discriminant& delta)
      : a_(a), b_(b), c_(c), delta_(delta) {}

  struct Values {
    explicit Values(mpfr_prec_t precision)
        : a(precision), c(precision), root(precision), q(precision) {}
    BinaryFloat a, c, root, q;
  };

  const Values& At(mpfr_prec_t precision) const {
    if (!values_ || mpfr_get_prec(values_->a) != precision) {
      values_.emplace(precision);
      Values& v = *values_;
      a_.ToBinary(v.a);
      c_.ToBinary(v.c);
      delta_.Approximate(v.root);
      mpfr_sqrt(v.root, v.root, MPFR_RNDN);
      b_.ToBinary(v.q);
      if (b_.Sign() < 0) {
        mpfr_sub(v.q, v.q, v.root, MPFR_RNDN);
      } else {
        mpfr_add(v.q, v.q, v.root, MPFR_RNDN);
      }
      mpfr_div_si(v.q, v.q, -2, MPFR_RNDN);
    }
    return *values_;
  }

 private:
  const ExactDecimal& a_;
  const ExactDecimal& b_;
  const ExactDecimal& c_;
  const Discriminant& delta_;
  mutable std::optional<Values> values_;
};

class SquareRoot : public RealNumber {
 public:
  SquareRoot(const Ingredients& ingredients, const Discriminant& delta)
      : ingredients_(ingredients), delta_(delta) {}

  void Approximate(mpfr_ptr out) const override {
    mpfr_set(out, ingredients_.At(mpfr_get_prec(out) + kGuardBits).root, MPFR_RNDN);
  }
  int CompareWith(const ExactDecimal& m) const override { return CompareSignedRoot(1, delta_, m); }

 private:
  const Ingredients& ingredients_;
  const Discriminant& delta_;
};

// (−B + s·√delta) / 2A.
class Root : public RealNumber {
 public:
  Root(int s, const Ingredients& ingredients, const ExactDecimal& a, const ExactDecimal& b,
       const Discriminant& delta)
      : s_(s),
        ingredients_(ingredients),
        a_(a),
        b_(b),
        delta_(delta),
        twoA_(ExactDecimal(2, 0) * a) {}

  // q / A is the root whose sign before √delta is −sign(B), C / q the other (their product is
  // C / A).
  void Approximate(mpfr_ptr out) const override {
    const Ingredients::Values& v = ingredients_.At(mpfr_get_prec(out) + kGuardBits);
    const int signB = b_.Sign() < 0 ? -1 : 1;
    if (s_ == -signB) {
      mpfr_div(out, v.q, v.a, MPFR_RNDN);
    } else if (mpfr_zero_p(v.q)) {
      mpfr_set_zero(out, 1);  // B = 0 and delta = 0, so C = 0: the double root 0
    } else {
      mpfr_div(out, v.c, v.q, MPFR_RNDN);
    }
  }

  // x − m has the sign of A times that of s·√delta − (2A·m + B).
  int CompareWith(const ExactDecimal& m) const override {
    return a_.Sign() * CompareSignedRoot(s_, delta_, twoA_ * m + b_);
  }

 private:
  int s_;
  const Ingredients& ingredients_;
  const ExactDecimal& a_;
  const ExactDecimal& b_;
  const Discriminant& delta_;
  ExactDecimal twoA_;
};

}  // namespace

Discriminant::Discriminant(const ExactDecimal& a, const ExactDecimal& b, const ExactDecimal& c)
    : square_(b * b), product_(ExactDecimal(4, 0) * a * c) {
  // B² >= 0, so the larger term gives the sign: +1 for B², −sign(AC) for 4AC.
  if (MuchSmaller(product_, square_, 1)) {
    apart_ = true;
    sign_ = 1;
  } else if (MuchSmaller(square_, product_, 1)) {
    apart_ = true;
    sign_ = -product_.Sign();
  } else {
    apart_ = false;
    sign_ = Exact().Sign();
  }
}

const ExactDecimal& Discriminant::Exact() const {
  if (!exact_) exact_ = square_ - product_;
  return *exact_;
}

void Discriminant::Approximate(mpfr_ptr out) const {
  if (!apart_) {
    Exact().ToBinary(out);
    return;
  }
  // A term below 2^-(p + kGuardBits) of the other is left out: 10^-(0.31p + 1) is below 2^-p.
  const mpfr_prec_t precision = mpfr_get_prec(out) + kGuardBits;
  const std::int64_t negligible = precision * 31 / 100 + 1;
  if (MuchSmaller(product_, square_, negligible)) {
    square_.ToBinary(out);
    return;
  }
  if (MuchSmaller(square_, product_, negligible)) {
    product_.ToBinary(out);
    mpfr_neg(out, out, MPFR_RNDN);
    return;
  }
  // One term is below a tenth of the other, so their difference at most multiplies the relative
  // error of the terms' approximations by 1.1 / 0.9.
  BinaryFloat square(precision), product(precision);
  square_.ToBinary(square);
  product_.ToBinary(product);
  mpfr_sub(out, square, product, MPFR_RNDN);
}

ShownRoots SolveRoots(const ExactDecimal& a, const ExactDecimal& b, const ExactDecimal& c,
                      const Discriminant& delta) {
  assert(a.Sign() != 0 && delta.Sign() >= 0);
  const KeptPowersOfTen kept;  // A, B, C and √delta give the powers of the three units
  const Ingredients ingredients(a, b, c, delta);
  return {RoundToShownDigits(SquareRoot(ingredients, delta)),
          RoundToShownDigits(Root(-1, ingredients, a, b, delta)),
          RoundToShownDigits(Root(1, ingredients, a, b, delta))};
}

}  // namespace app
