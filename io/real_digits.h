// The decimal digits of a real as output editing shows them: taken from the
// exact stored value, rounded by a rule that never rounds an exact tie up.
#pragma once

#include <string>

namespace quorvan::io {

// value = 0.d1d2d3... x 10^exponent; no digits for the value 0.
struct RealDigits {
  std::string digits;
  long long exponent = 0;
  bool negative = false;

  // The digit at `i` (0-based) after the point of 0.d1d2...; '0' outside.
  char at(long long i) const {
    return i >= 0 && i < static_cast<long long>(digits.size())
               ? digits[static_cast<std::size_t>(i)]
               : '0';
  }
  bool zero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

// The first 18 significant digits of a finite value.
RealDigits exact_digits(float value);

// `v` rounded to `n` significant digits (none when n <= 0, unless the
// rounding carries into a new leading digit). A single-precision value
// shows at most 9 significant digits: past those, at() gives "0".
RealDigits shown_digits(const RealDigits& v, long long n);

}  // namespace quorvan::io
