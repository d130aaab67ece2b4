// The exact values behind the results, for their tooltips. From the coefficients as typed:
// delta = p/q reduced, √delta = k√m / n with m square-free, each root (P ± Q√m) / D.
#pragma once

#include <string>
#include <string_view>

#include "app/decimal/exact_decimal.h"

namespace app {

// Each form as text, with U+2212 for minus: "−√2", "(3 − √5)/2", "4/3", "2√5". A form is empty
// when its box shows the value exactly already, when the coefficients are too large to simplify
// within a millisecond, or when the form would be too long to read in a tooltip.
struct ExactForms {
  std::string delta;  // its exact decimal, when the box rounds it
  std::string root;   // √delta
  std::string x1;     // (−B − √delta) / 2A
  std::string x2;     // (−B + √delta) / 2A
};

// For A ≠ 0; the root and the roots only when delta >= 0.
ExactForms FindExactForms(const ExactDecimal& a, const ExactDecimal& b, const ExactDecimal& c);

// A result box's tooltip: "NAME = exact ≈ shown", or "NAME = shown" without an exact form.
std::string ResultTip(std::string_view name, const std::string& exact, const std::string& shown);

}  // namespace app
