/*
 * Converts the characters of one input field into the bytes of one item, the letter of the edit
 * choosing the reader. A reader gets the characters that the record really holds; where columns
 * past its end matter, it also gets their count or the full field width. A number, logical or
 * hexadecimal field that cannot be read throws before anything is stored, so the element keeps its
 * old value.
 */
#include "io/edit_input.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "io/records.h"
#include "io/run_errors.h"

namespace quorvan::io {

namespace {

[[noreturn]] void fail(ErrorNumber number) { throw TransferError{number}; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_blanks(std::string_view s, std::size_t i) {
  while (i < s.size() && s[i] == ' ') ++i;
  return i;
}

// Blanks among the digits are skipped unless blank_zero is set: "1 2" reads as 12 without it and
// as 102 with it. Leading blanks never count, and an all-blank field is 0.
std::int32_t read_integer(std::string_view s, std::int64_t blanks, const Modes& modes) {
  std::size_t i = skip_blanks(s, 0);
  if (i == s.size()) return 0;
  bool negative = false;
  if (s[i] == '+' || s[i] == '-') {
    negative = s[i] == '-';
    ++i;
    if (i == s.size())
      fail(blanks == 0 ? ErrorNumber::sign_at_field_end : ErrorNumber::bad_integer_char);
    if (!is_digit(s[i])) fail(ErrorNumber::bad_integer_char);
  }
  // Sums stop at 2^32, which is out of range for either sign, so a long string of digits cannot
  // overflow `value` and still fails the test at the end.
  constexpr std::int64_t beyond = std::int64_t{1} << 32;
  std::int64_t value = 0;
  auto append = [&](int digit) { value = std::min(beyond, value * 10 + digit); };
  for (; i < s.size(); ++i) {
    if (is_digit(s[i])) {
      append(s[i] - '0');
    } else if (s[i] == ' ') {
      if (modes.blank_zero) append(0);
    } else {
      fail(ErrorNumber::bad_integer_char);
    }
  }
  // Columns past the record's end are blanks too; ten zeros already take
  // any non-zero value out of range.
  if (modes.blank_zero && value != 0)
    for (std::int64_t n = std::min<std::int64_t>(blanks, 10); n > 0; --n) append(0);
  // The negative side reaches one further: -2147483648 is accepted, while 2147483648 is an
  // overflow.
  if (value > (negative ? beyond / 2 : beyond / 2 - 1)) fail(ErrorNumber::integer_overflow);
  return static_cast<std::int32_t>(negative ? -value : value);
}

// The digits of a real field: value = digits x 10^scale10, with at most 18
// significant digits kept.
struct DecimalText {
  static constexpr std::size_t kept = 18;
  std::string digits;
  std::int64_t scale10 = 0;
  bool point = false;
  bool any_digit = false;

  // Leading zeros are not kept, but after the point each one still lowers the scale: 0.0123 gives
  // digits 123 and scale10 -4. Past the 18th digit, one that follows the point is dropped and
  // leaves the scale alone.
  void add(char c) {
    any_digit = true;
    if (digits.empty() && c == '0') {
      if (point) --scale10;
    } else if (digits.size() < kept) {
      digits += c;
      if (point) --scale10;
    } else if (!point) {
      ++scale10;  // past the 18th digit a digit only adds magnitude
    }
  }
};

constexpr std::int64_t exponent_limit = 100000;

float read_real(std::string_view s, std::int64_t blanks, std::int64_t decimals,
                const Modes& modes) {
  std::size_t i = skip_blanks(s, 0);
  if (i == s.size()) return 0.0f;
  bool negative = false;
  if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';

  DecimalText m;
  bool exponent_found = false;
  for (; i < s.size() && !exponent_found; ++i) {
    const char c = s[i];
    if (is_digit(c)) {
      m.add(c);
    } else if (c == ' ') {
      if (modes.blank_zero) m.add('0');
    } else if (c == '.' && !m.point) {
      m.point = true;
    } else if (std::string_view("EeDd").find(c) != std::string_view::npos ||
               ((c == '+' || c == '-') && m.any_digit)) {
      // A sign after a digit starts the exponent without a letter, so 1.5+3 reads as 1500. The
      // break keeps i on the letter or sign for the code below.
      exponent_found = true;
      break;
    } else {
      fail(ErrorNumber::bad_real_char);
    }
  }

  std::int64_t exponent = 0;
  if (exponent_found) {
    // Steps over a letter and the blanks after it; a sign standing in place of the letter is left
    // for the sign test below.
    if (s[i] != '+' && s[i] != '-') i = skip_blanks(s, i + 1);
    bool exponent_negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) exponent_negative = s[i++] == '-';
    bool exponent_digit = false;
    auto append = [&](int digit) {
      exponent_digit = true;
      exponent = std::min(exponent_limit, exponent * 10 + digit);
    };
    for (; i < s.size(); ++i) {
      if (is_digit(s[i])) {
        append(s[i] - '0');
      } else if (s[i] == ' ') {
        if (modes.blank_zero && exponent_digit) append(0);
      } else {
        fail(ErrorNumber::bad_real_char);
      }
    }
    if (!exponent_digit) fail(ErrorNumber::bad_real_char);
    // Six zeros are enough: even an exponent of 1 becomes 1000000 and is held at the limit.
    if (modes.blank_zero && exponent != 0)
      for (std::int64_t n = std::min<std::int64_t>(blanks, 6); n > 0; --n) append(0);
    if (exponent_negative) exponent = -exponent;
  } else if (modes.blank_zero && blanks > 0) {
    // Trailing blanks read as zeros: digits before the point multiply.
    m.any_digit = true;
    // Two blanks after 12 make 1200; after a point the added zeros would change nothing.
    if (!m.point && !m.digits.empty()) m.scale10 += blanks;
  }
  // A point alone is how a narrow F field shows 0.
  if (!m.any_digit && !m.point) fail(ErrorNumber::bad_real_char);
  if (m.digits.empty()) return negative ? -0.0f : 0.0f;

  // Without a point the edit's digits place it: 1234 with 2 decimals is 12.34.
  if (!m.point) m.scale10 -= decimals;
  // The scale factor acts only on a field without an exponent: under a scale of 2, 12.34 reads as
  // 0.1234.
  if (!exponent_found) m.scale10 -= modes.scale;
  const std::int64_t total =
      std::clamp(m.scale10 + exponent, -4 * exponent_limit, 4 * exponent_limit);
  // strtof rounds the decimal digits correctly to the nearest float; past
  // the range of single precision it gives an infinity or zero.
  const std::string text = (negative ? "-" : "") + m.digits + "e" + std::to_string(total);
  // The text has no point, so the locale's decimal character does not matter.
  return std::strtof(text.c_str(), nullptr);
}

// Only the first letter after an optional point decides, so T, t and .TRUE. are all true and
// whatever follows goes unread. A blank field is false; a point alone fails.
bool read_logical(std::string_view s) {
  std::size_t i = skip_blanks(s, 0);
  if (i == s.size()) return false;
  if (s[i] == '.') ++i;
  if (i < s.size()) {
    if (s[i] == 'T' || s[i] == 't') return true;
    if (s[i] == 'F' || s[i] == 'f') return false;
  }
  fail(ErrorNumber::bad_logical);
}

void read_text(std::string_view s, std::int64_t width, unsigned char* item, std::size_t len) {
  // Column j of the field; past the record it is a blank.
  auto at = [&](std::int64_t j) {
    return j < static_cast<std::int64_t>(s.size()) ? s[static_cast<std::size_t>(j)] : ' ';
  };
  const auto n = static_cast<std::int64_t>(len);
  // A field wider than the item gives its rightmost characters: ABCDEF read with width 6 into 4
  // bytes stores CDEF. A narrower one is left-justified and filled with blanks.
  const std::int64_t first = width < n ? 0 : width - n;
  for (std::int64_t j = 0; j < n; ++j)
    item[j] = static_cast<unsigned char>(width < n && j >= width ? ' ' : at(first + j));
}

void read_hex(std::string_view s, std::int64_t blanks, const Modes& modes, const InputItem& item,
              unsigned char* bytes) {
  std::string digits;
  for (const char c : s) {
    if (std::isxdigit(static_cast<unsigned char>(c))) {
      digits += c;
    } else if (c == ' ') {
      if (modes.blank_zero) digits += '0';
    } else {
      fail(ErrorNumber::bad_integer_char);
    }
  }
  const std::size_t wanted = 2 * item.size;
  if (modes.blank_zero) digits.append(std::min<std::size_t>(static_cast<std::size_t>(blanks), wanted), '0');
  // The last digits fill the item: missing ones on the left are zeros.
  if (digits.size() > wanted) digits.erase(0, digits.size() - wanted);
  // For a four-byte number 1F becomes 0000001F, stored on a little-endian machine as 1F 00 00 00.
  digits.insert(0, wanted - digits.size(), '0');
  std::string value(item.size, '\0');
  for (std::size_t b = 0; b < item.size; ++b)
    value[b] = static_cast<char>(std::stoi(digits.substr(2 * b, 2), nullptr, 16));
  // Numbers hold their most significant byte first in the field.
  if (item.kind != ItemKind::text && std::endian::native == std::endian::little)
    std::reverse(value.begin(), value.end());
  std::memcpy(bytes, value.data(), item.size);
}

template <class T>
void store(const InputItem& item, std::size_t index, T v) {
  std::memcpy(item.element(index), &v, sizeof v);
}

}  // namespace

void edit_input(const DataEdit& edit, std::string_view chars, std::int64_t blanks,
                const Modes& modes, const InputItem& item, std::size_t index) {
  if (const auto error = kind_mismatch(edit, item.kind)) throw TransferError{*error};
  switch (edit.letter) {
    case 'I':
      store(item, index, read_integer(chars, blanks, modes));
      return;
    case 'F':
    case 'E':
    case 'D':
    case 'G':
      store(item, index, read_real(chars, blanks, edit.digits, modes));
      return;
    case 'L':
      item.element(index)[0] = read_logical(chars) ? 1 : 0;
      return;
    case 'Z':
      read_hex(chars, blanks, modes, item, item.element(index));
      return;
    default:  // A
      read_text(chars, field_width(edit, item.size), item.element(index), item.size);
  }
}

}  // namespace quorvan::io
