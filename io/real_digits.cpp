#include "io/real_digits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quorvan::io {

namespace {

constexpr long long stored_digits = 18;
constexpr long long single_precision_digits = 9;

// Rounds to `n` digits: up when the first dropped digit is above 5, or is a
// 5 with some non-zero digit after it.
RealDigits round_to(const RealDigits& v, long long n) {
  RealDigits r{{}, v.exponent, v.negative};
  if (n < 0 || v.digits.empty()) return r;
  const char first_dropped = v.at(n);
  const bool later_non_zero =
      n + 1 < static_cast<long long>(v.digits.size()) &&
      v.digits.find_first_not_of('0', static_cast<std::size_t>(n + 1)) != std::string::npos;
  const bool up = first_dropped > '5' || (first_dropped == '5' && later_non_zero);
  r.digits.reserve(static_cast<std::size_t>(n));
  for (long long i = 0; i < n; ++i) r.digits += v.at(i);
  if (!up) return r;
  long long i = n - 1;
  while (i >= 0 && r.digits[static_cast<std::size_t>(i)] == '9') {
    r.digits[static_cast<std::size_t>(i)] = '0';
    --i;
  }
  if (i >= 0) {
    ++r.digits[static_cast<std::size_t>(i)];
  } else {
    // The carry ran through every digit: 0.999 becomes 0.100 x 10.
    r.digits.insert(r.digits.begin(), '1');
    if (n > 0) r.digits.pop_back();
    ++r.exponent;
  }
  return r;
}

}  // namespace

RealDigits exact_digits(float value) {
  RealDigits r;
  r.negative = std::signbit(value);
  if (value == 0.0f) return r;
  // glibc prints the exact binary value correctly rounded to the digits asked.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.*e", static_cast<int>(stored_digits - 1),
                std::fabs(static_cast<double>(value)));
  const char* p = buf;
  r.digits += *p++;
  if (*p == '.') ++p;
  while (*p >= '0' && *p <= '9') r.digits += *p++;
  if (*p == 'e') r.exponent = std::atoi(p + 1) + 1;
  return r;
}

RealDigits shown_digits(const RealDigits& v, long long n) {
  if (n <= single_precision_digits) return round_to(v, n);
  // The digits past the ninth read as "0" through RealDigits::at.
  return round_to(v, single_precision_digits);
}

}  // namespace quorvan::io
