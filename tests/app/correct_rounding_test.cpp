#include "app/decimal/correct_rounding.h"

#include <gtest/gtest.h>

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
  };
  for (const auto& c : cases) {
    const app::ExactDecimal x = Exact(c.exact);
    EXPECT_EQ(Shown(app::RoundToShownDigits(app::ExactNumber(x))), c.shown) << c.exact;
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
