// Any three typed numbers either are refused or are solved, without end-less searches: the shown
// delta keeps the sign of the exact one, √delta is not negative, and the shown roots keep the
// order of the exact ones (rounding never reverses an order).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "app/decimal/correct_rounding.h"
#include "app/decimal/exact_decimal.h"
#include "app/quadratic.h"

namespace {

// The text's value read back; every text the solve writes is a number.
app::ExactDecimal ReadBack(const forms::DecimalParts& shown) {
  const std::optional<app::ExactDecimal> value =
      app::ExactDecimal::FromText(forms::DecimalText(shown));
  if (!value) std::abort();
  return *value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::array<app::ExactDecimal, 3> k;
  for (app::ExactDecimal& coefficient : k) {
    const std::size_t end = input.find('\n');
    const std::optional<app::ExactDecimal> value =
        app::ExactDecimal::FromText(input.substr(0, end));
    if (!value || value->LeadingExponent() > 9999 || value->LeadingExponent() < -9999) return 0;
    coefficient = *value;
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  }
  const app::ExactDecimal& a = k[0];
  if (a.Sign() == 0) return 0;
  const app::Discriminant delta(a, k[1], k[2]);
  if (delta.Sign() != delta.Exact().Sign()) std::abort();
  if (ReadBack(app::RoundToShownDigits(delta)).Sign() != delta.Sign()) std::abort();
  if (delta.Sign() < 0) return 0;
  const app::ShownRoots roots = app::SolveRoots(a, k[1], k[2], delta);
  if (ReadBack(roots.root).Sign() < 0) std::abort();
  // For A > 0, X1 (the minus sign) is the smaller root; for A < 0 the larger.
  if (Compare(ReadBack(roots.x1), ReadBack(roots.x2)) * a.Sign() > 0) std::abort();
  return 0;
}
