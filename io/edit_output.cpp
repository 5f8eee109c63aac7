#include "io/edit_output.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "io/real_digits.h"
#include "io/records.h"

namespace quorvan::io {

namespace {

using Field = std::optional<std::string>;  // nullopt: does not fit

std::string right_justified(const Field& body, std::int64_t width) {
  const auto w = static_cast<std::size_t>(width);
  if (!body || body->size() > w) return std::string(w, '*');
  return std::string(w - body->size(), ' ') + *body;
}

// The sign of a number whose written digits are `all_zero` or not: a value
// that shows only zeros has no sign at all.
std::string sign_of(bool negative, bool all_zero, const Modes& modes) {
  if (all_zero) return {};
  if (negative) return "-";
  return modes.plus ? "+" : "";
}

bool all_zero(const std::string& s) { return s.find_first_not_of("0.") == std::string::npos; }

std::string integer_field(std::int32_t v, const DataEdit& edit, std::int64_t width,
                          const Modes& modes) {
  const std::int64_t magnitude = std::abs(static_cast<std::int64_t>(v));
  std::string digits = std::to_string(magnitude);
  if (edit.digits != DataEdit::none) {
    // Iw.m: at least m digits; Iw.0 writes a zero as blanks only.
    if (edit.digits == 0 && v == 0) digits.clear();
    if (static_cast<std::int64_t>(digits.size()) < edit.digits)
      digits.insert(0, static_cast<std::size_t>(edit.digits) - digits.size(), '0');
  }
  return right_justified(sign_of(v < 0, v == 0, modes) + digits, width);
}

// Fw.d with the value's decimal exponent shifted by `scale`.
Field fixed(float v, std::int64_t width, std::int64_t d, std::int64_t scale, const Modes& modes) {
  if (!std::isfinite(v)) return std::nullopt;
  RealDigits x = exact_digits(v);
  if (!x.digits.empty()) x.exponent += scale;
  // Digits before the point beyond the width can never fit.
  if (x.exponent > width) return std::nullopt;
  const RealDigits r = shown_digits(x, x.exponent + d);
  std::string body;
  for (long long i = 0; i < r.exponent; ++i) body += r.at(i);
  const bool integer_digits = !body.empty();
  body += '.';
  for (long long j = 0; j < d; ++j) body += r.at(r.exponent + j);
  const std::string sign = sign_of(r.negative, all_zero(body), modes);
  // A "0" before the point only when a column is left for it.
  if (!integer_digits && static_cast<std::int64_t>(sign.size() + body.size()) < width)
    body.insert(body.begin(), '0');
  return sign + body;
}

// Ew.d, Ew.dEe and Dw.d; a scale factor k moves k digits before the point.
Field exponential(float v, const DataEdit& edit, std::int64_t width, const Modes& modes) {
  if (!std::isfinite(v)) return std::nullopt;
  const std::int64_t d = edit.digits;
  const std::int64_t k = modes.scale;
  if (k <= -d || k >= d + 2) return std::nullopt;
  const RealDigits x = exact_digits(v);
  const RealDigits r = shown_digits(x, k > 0 ? d + 1 : d + k);
  const long long exponent = r.zero() ? 0 : r.exponent - k;

  std::string mantissa;
  std::int64_t digit = 0;
  for (; digit < k; ++digit) mantissa += r.at(digit);
  const bool integer_digits = !mantissa.empty();
  mantissa += '.';
  for (std::int64_t i = k; i < 0; ++i) mantissa += '0';
  for (const std::int64_t end = k > 0 ? d + 1 : d + k; digit < end; ++digit)
    mantissa += r.at(digit);

  const long long e_abs = std::llabs(exponent);
  const char e_sign = exponent < 0 ? '-' : '+';
  std::string exp_part;
  if (edit.exponent != DataEdit::none) {
    const std::string e_digits = std::to_string(e_abs);
    if (static_cast<std::int64_t>(e_digits.size()) > edit.exponent) return std::nullopt;
    exp_part = std::string("E") + e_sign +
               std::string(static_cast<std::size_t>(edit.exponent) - e_digits.size(), '0') +
               e_digits;
  } else if (e_abs <= 99) {
    exp_part = std::string(1, edit.letter == 'D' ? 'D' : 'E') + e_sign +
               (e_abs < 10 ? "0" : "") + std::to_string(e_abs);
  } else if (e_abs <= 999) {
    exp_part = e_sign + std::to_string(e_abs);
  } else {
    return std::nullopt;
  }

  const std::string sign = sign_of(r.negative, all_zero(mantissa), modes);
  if (!integer_digits &&
      static_cast<std::int64_t>(sign.size() + mantissa.size() + exp_part.size()) < width)
    mantissa.insert(mantissa.begin(), '0');
  return sign + mantissa + exp_part;
}

std::string general(float v, const DataEdit& edit, std::int64_t width, const Modes& modes) {
  // The form is chosen by the unrounded value; 0 takes the exponent form.
  if (std::isfinite(v) && v != 0.0f) {
    const long long k = exact_digits(v).exponent;
    if (k >= 0 && k <= edit.digits) {
      const std::int64_t blanks = edit.exponent == DataEdit::none ? 4 : edit.exponent + 2;
      if (width < blanks) return std::string(static_cast<std::size_t>(width), '*');
      const Field f = fixed(v, width - blanks, edit.digits - k, 0, modes);
      if (!f || static_cast<std::int64_t>(f->size()) > width - blanks)
        return std::string(static_cast<std::size_t>(width), '*');
      return right_justified(f, width - blanks) + std::string(static_cast<std::size_t>(blanks), ' ');
    }
  }
  return right_justified(exponential(v, edit, width, modes), width);
}

// The item's bytes in storage order.
std::string_view bytes_of(const OutputItem& item, std::size_t index) {
  return {reinterpret_cast<const char*>(item.element(index)), item.size};
}

std::string text_field(const OutputItem& item, std::size_t index, std::int64_t width) {
  const std::string_view bytes = bytes_of(item, index);
  const auto w = static_cast<std::size_t>(width);
  if (w > bytes.size()) return std::string(w - bytes.size(), ' ') + std::string(bytes);
  return std::string(bytes.substr(0, w));
}

std::string hex_field(const OutputItem& item, std::size_t index, std::int64_t width) {
  std::string bytes(bytes_of(item, index));
  // Numbers show their most significant byte first.
  if (item.kind != ItemKind::text && std::endian::native == std::endian::little)
    bytes.assign(bytes.rbegin(), bytes.rend());
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string digits;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    digits += hex[b >> 4];
    digits += hex[b & 0xF];
  }
  // A narrower field drops leading zeros; digits that still do not fit are
  // asterisks.
  const auto w = static_cast<std::size_t>(width);
  const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
  if (digits.size() > w && digits.size() - first <= w) digits.erase(0, digits.size() - w);
  return right_justified(digits, width);
}

template <class T>
T value_of(const OutputItem& item, std::size_t index) {
  T v;
  std::memcpy(&v, item.element(index), sizeof v);
  return v;
}

}  // namespace

std::string edit_output(const DataEdit& edit, std::int64_t width, const Modes& modes,
                        const OutputItem& item, std::size_t index) {
  if (const auto error = kind_mismatch(edit, item.kind)) throw TransferError{*error};
  switch (edit.letter) {
    case 'I':
      return integer_field(value_of<std::int32_t>(item, index), edit, width, modes);
    case 'F':
      return right_justified(
          fixed(value_of<float>(item, index), width, edit.digits, modes.scale, modes), width);
    case 'E':
    case 'D':
      return right_justified(exponential(value_of<float>(item, index), edit, width, modes),
                             width);
    case 'G':
      return general(value_of<float>(item, index), edit, width, modes);
    case 'L': {
      std::string field(static_cast<std::size_t>(width), ' ');
      if (!field.empty()) field.back() = item.element(index)[0] != 0 ? 'T' : 'F';
      return field;
    }
    case 'Z':
      return hex_field(item, index, width);
    default:  // A
      return text_field(item, index, width);
  }
}

}  // namespace quorvan::io
