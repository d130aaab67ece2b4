#include "app/exact_forms.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace app {
namespace {

// Only coefficients this small are simplified: their rationals, delta and the number whose
// square factors are sought stay within a few hundred bits, and trial division by the odd
// numbers up to kTrialBound takes a small part of a millisecond.
// A coefficient's digits (as GMP counts them: exact or one more) plus its exponent's size.
constexpr std::int64_t kMaxDecimalDigits = 30;
constexpr unsigned long kTrialBound = 10000;
constexpr std::size_t kMaxFormLength = 40;  // code points
constexpr int kShownDigits = 15;            // what a result box shows

constexpr const char* kMinus = "\u2212";
constexpr const char* kRoot = "\u221A";

mpz_class Power(unsigned long base, std::int64_t exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), base, static_cast<unsigned long>(exponent));
  return power;
}

std::optional<mpq_class> SmallRational(const ExactDecimal& x) {
  const std::int64_t e = x.Exponent();
  const std::int64_t size = e < 0 ? -e : e;
  const auto digits = static_cast<std::int64_t>(mpz_sizeinbase(x.Significand().get_mpz_t(), 10));
  if (digits + size > kMaxDecimalDigits) return std::nullopt;
  mpq_class q = e < 0 ? mpq_class(x.Significand(), Power(10, size))
                      : mpq_class(x.Significand() * Power(10, size));
  q.canonicalize();
  return q;
}

// n = s² · m with m square-free (n >= 0), or nothing when what trial division leaves may hold a
// square.
std::optional<std::pair<mpz_class, mpz_class>> SplitSquares(mpz_class n) {
  if (n == 0) return std::pair{mpz_class(0), mpz_class(1)};
  mpz_class s = 1, m = 1;
  const auto divide = [&](unsigned long p) {
    std::int64_t times = 0;
    while (mpz_divisible_ui_p(n.get_mpz_t(), p) != 0) {
      mpz_divexact_ui(n.get_mpz_t(), n.get_mpz_t(), p);
      ++times;
    }
    s *= Power(p, times / 2);
    if (times % 2 != 0) m *= p;
  };
  divide(2);
  unsigned long p = 3;
  for (; p <= kTrialBound && mpz_cmp_ui(n.get_mpz_t(), p * p) >= 0; p += 2) divide(p);
  // What is left has no factor below p: a prime (or 1) when below p², else a square or unknown.
  if (mpz_cmp_ui(n.get_mpz_t(), p * p) < 0) return std::pair{s, m * n};
  if (mpz_perfect_square_p(n.get_mpz_t()) != 0) {
    mpz_class r;
    mpz_sqrt(r.get_mpz_t(), n.get_mpz_t());
    return std::pair{s * r, m};
  }
  return std::nullopt;
}

// Whether a box, which shows 15 significant digits, shows q exactly: q's decimal ends by then.
bool ShownExactly(const mpq_class& q) {
  mpz_class den = q.get_den();
  std::int64_t twos = 0, fives = 0;
  for (; mpz_divisible_ui_p(den.get_mpz_t(), 2) != 0; ++twos) den /= 2;
  for (; mpz_divisible_ui_p(den.get_mpz_t(), 5) != 0; ++fives) den /= 5;
  if (den != 1) return false;
  mpz_class digits = abs(q.get_num()) * (Power(10, std::max(twos, fives)) / q.get_den());
  while (digits != 0 && mpz_divisible_ui_p(digits.get_mpz_t(), 10) != 0) digits /= 10;
  return digits < Power(10, kShownDigits);
}

std::string Signed(const mpz_class& n) {
  std::string text = n < 0 ? kMinus : "";
  text += mpz_class(abs(n)).get_str();
  return text;
}

std::string RationalText(const mpq_class& q) {
  return q.get_den() == 1 ? Signed(q.get_num()) : Signed(q.get_num()) + "/" + q.get_den().get_str();
}

// k·√m with its sign: "−√2", "2√5", "√2".
std::string SurdText(const mpz_class& k, const mpz_class& m) {
  const mpz_class size = abs(k);
  std::string text = k < 0 ? kMinus : "";
  if (size != 1) text += size.get_str();
  text += kRoot;
  text += m.get_str();
  return text;
}

// r + t·√m: a rational when m is 1, else over one denominator, (P ± Q√m) / D.
std::string SumText(const mpq_class& r, const mpq_class& t, const mpz_class& m) {
  if (m == 1) return RationalText(r + t);
  mpz_class d;
  mpz_lcm(d.get_mpz_t(), r.get_den().get_mpz_t(), t.get_den().get_mpz_t());
  const mpz_class p = r.get_num() * (d / r.get_den());
  const mpz_class q = t.get_num() * (d / t.get_den());
  std::string over;
  if (d != 1) {
    over = '/';
    over += d.get_str();
  }
  if (p == 0) return SurdText(q, m) + over;
  std::string sum = Signed(p);
  sum += q < 0 ? " \u2212 " : " + ";
  sum += SurdText(abs(q), m);
  if (d == 1) return sum;
  std::string grouped = "(";
  grouped += sum;
  grouped += ")";
  return grouped + over;
}

std::string Readable(std::string form) {
  std::size_t codePoints = 0;
  for (const char c : form) codePoints += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return codePoints <= kMaxFormLength ? form : std::string();
}

// The form of r + t·√m, unless the box shows that value exactly or it is too long to read.
std::string FormOf(const mpq_class& r, const mpq_class& t, const mpz_class& m) {
  if (m == 1 && ShownExactly(r + t)) return {};
  return Readable(SumText(r, t, m));
}

}  // namespace

ExactForms FindExactForms(const ExactDecimal& a, const ExactDecimal& b, const ExactDecimal& c) {
  ExactForms out;
  const std::optional<mpq_class> qa = SmallRational(a), qb = SmallRational(b),
                                 qc = SmallRational(c);
  if (!qa || !qb || !qc || *qa == 0) return out;
  const mpq_class delta = *qb * *qb - 4 * *qa * *qc;
  if (!ShownExactly(delta)) {
    std::string digits =
        forms::DecimalText((b * b - ExactDecimal(mpz_class(4), 0) * a * c).Parts());
    if (digits[0] == '-') digits.replace(0, 1, kMinus);
    out.delta = Readable(std::move(digits));
  }
  if (delta < 0) return out;
  // √(p/q) = √(p·q) / q, and p·q = s²·m: √delta = (s/q)·√m.
  const auto split = SplitSquares(delta.get_num() * delta.get_den());
  if (!split) return out;
  const auto& [s, m] = *split;
  mpq_class k(s, delta.get_den());
  k.canonicalize();
  out.root = FormOf(0, k, m);
  const mpq_class r = -*qb / (2 * *qa);
  const mpq_class t = k / (2 * *qa);
  out.x1 = FormOf(r, -t, m);
  out.x2 = FormOf(r, t, m);
  return out;
}

std::string ResultTip(std::string_view name, const std::string& exact, const std::string& shown) {
  return std::string(name) + " = " + (exact.empty() ? shown : exact + " \u2248 " + shown);
}

}  // namespace app
