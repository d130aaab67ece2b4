#include "app/decimal/correct_rounding.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/decimal/binary_float.h"
#include "app/decimal/exact_decimal.h"

namespace {

app::ExactDecimal Exact(const char* text) {
  return app::ExactDecimal::FromText(text).value();
}

std::string Shown(const forms::DecimalParts& parts) {
  return forms::DecimalText(parts);
}

TEST(CorrectRounding, FifteenDigitsHalfAwayFromZero) {
  const struct {
    const char* exact;
    const char* shown;
  } cases[] = {
      {"1.000000000000005", "1.00000000000001"},
      {"-1.000000000000005", "-1.00000000000001"},
      {"1.0000000000000049999999999", "1"},
      {"1.0000000000000050000000001", "1.00000000000001"},
      {"9999999999999995", "1E+16"},
      {"9999999999999994.999", "9.99999999999999E+15"},
      {"-0.000099999999999999951", "-0.0001"},
      {"123456789012345678901234567890", "1.23456789012346E+29"},
      {"0.4", "0.4"},
      {"4e-400", "4E-400"},
      {"-0.0", "0"},
      // Beyond 10^±19 the units' bounds come from kept powers when a solve keeps them.
      {"1.000000000000005e19998", "1.00000000000001E+19998"},
      {"1.0000000000000049999999999e-9999", "1E-9999"},
      {"9999999999999994.999e300", "9.99999999999999E+315"},
      {"-9.999999999999995e-500", "-1E-499"},
  };
  for (const bool kept : {false, true}) {
    std::optional<app::KeptPowersOfTen> powers;
    if (kept) powers.emplace();
    for (const auto& c : cases) {
      const app::ExactDecimal x = Exact(c.exact);
      EXPECT_EQ(Shown(app::RoundToShownDigits(app::ExactNumber(x))), c.shown)
          << c.exact << (kept ? " with kept powers" : "");
    }
  }
}

// The sign of x − 10^exponent, exactly.
int CompareWithPowerOfTen(mpfr_srcptr x, std::int64_t exponent) {
  mpz_class m, power;
  const mpfr_exp_t e = mpfr_get_z_2exp(m.get_mpz_t(), x);
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
  // m × 2^e against 10^exponent, both sides made integers.
  mpz_class left = exponent < 0 ? mpz_class(m * power) : m;
  mpz_class right = exponent < 0 ? mpz_class(1) : power;
  if (e >= 0) {
    mpz_mul_2exp(left.get_mpz_t(), left.get_mpz_t(), static_cast<mp_bitcnt_t>(e));
  } else {
    mpz_mul_2exp(right.get_mpz_t(), right.get_mpz_t(), static_cast<mp_bitcnt_t>(-e));
  }
  return cmp(left, right);
}

// The rounding's proof rests on these bounds, derived or not.
TEST(CorrectRounding, PowerOfTenBoundsEncloseTheExactPower) {
  const std::int64_t exponents[] = {-10015, -400, -25, -20, -19, -1, 0, 5, 19, 20, 25, 300, 19982};
  const mpfr_prec_t precisions[] = {53, 64, 72, 200};
  // Kept beside nothing, then beside powers at other places and precisions to derive from.
  const struct {
    std::int64_t offset;
    mpfr_prec_t precision;
  } keptNeighbours[] = {{0, 0}, {0, 64}, {19, 64}, {-19, 200}, {7, 53}, {-3, 72}};
  for (const auto& neighbour : keptNeighbours) {
    for (const std::int64_t exponent : exponents) {
      app::KeptPowersOfTen kept;
      if (neighbour.precision != 0) {
        app::BinaryFloat near(neighbour.precision);
        app::PowerOfTen(near, exponent + neighbour.offset, MPFR_RNDN);
      }
      for (const mpfr_prec_t precision : precisions) {
        app::BinaryFloat down(precision), up(precision);
        app::PowerOfTenBounds(down, up, exponent);
        const std::string what = "10^" + std::to_string(exponent) + " at " +
                                 std::to_string(precision) + " bits, kept 10^" +
                                 std::to_string(exponent + neighbour.offset);
        EXPECT_LE(CompareWithPowerOfTen(down, exponent), 0) << what;
        EXPECT_GE(CompareWithPowerOfTen(up, exponent), 0) << what;
        // A few units in the last place apart at most.
        app::BinaryFloat width(precision);
        mpfr_sub(width, up, down, MPFR_RNDU);
        mpfr_div(width, width, down, MPFR_RNDU);
        EXPECT_LE(mpfr_cmp_ui_2exp(width, 8, -precision), 0) << what;
        // Moved by a place and back, they still enclose.
        app::ShiftPowerOfTenBounds(down, up, 1);
        EXPECT_LE(CompareWithPowerOfTen(down, exponent + 1), 0) << what;
        EXPECT_GE(CompareWithPowerOfTen(up, exponent + 1), 0) << what;
        app::ShiftPowerOfTenBounds(down, up, -19);
        EXPECT_LE(CompareWithPowerOfTen(down, exponent - 18), 0) << what;
        EXPECT_GE(CompareWithPowerOfTen(up, exponent - 18), 0) << what;
      }
    }
  }
}

// An exact decimal whose approximations always fall short by as much as the error bound allows:
// just below a halfway point, each of them proposes the wrong digits.
class ShortNumber : public app::RealNumber {
 public:
  explicit ShortNumber(const char* exact) : exact_(Exact(exact)) {}

  void Approximate(mpfr_ptr out) const override {
    const mpfr_prec_t precision = mpfr_get_prec(out);
    app::BinaryFloat x(precision + 16), shortfall(precision + 16);
    exact_.ToBinary(x);
    mpfr_mul_2si(shortfall, x, 1 - precision, MPFR_RNDN);
    mpfr_sub(out, x, shortfall, MPFR_RNDN);
    ++approximations;
  }
  int CompareWith(const app::ExactDecimal& m) const override { return Compare(exact_, m); }

  mutable int approximations = 0;

 private:
  app::ExactDecimal exact_;
};

TEST(CorrectRounding, NearAHalfwayPointThePrecisionGrowsUntilTheDigitsAreProven) {
  ShortNumber x("2.7182818284590450000000001");  // 1E-25 past the halfway point
  EXPECT_EQ(Shown(app::RoundToShownDigits(x)), "2.71828182845905");
  EXPECT_EQ(x.approximations, 2);  // 64 bits fall short of the halfway point, 128 do not
}

// Every approximation falls below the tie: only the exact comparison sees it.
TEST(CorrectRounding, AnExactTieEndsTheSearchAwayFromZero) {
  ShortNumber up("3.000000000000005");
  EXPECT_EQ(Shown(app::RoundToShownDigits(up)), "3.00000000000001");
  EXPECT_EQ(up.approximations, 1);
  ShortNumber down("-3.000000000000005");
  EXPECT_EQ(Shown(app::RoundToShownDigits(down)), "-3.00000000000001");
}

}  // namespace
