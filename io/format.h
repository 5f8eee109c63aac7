// A format text parsed once into a flat list of elements, which format
// control walks for every statement that uses the text. All of it can run
// while the program is compiled, so that literal texts are checked then.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "io/items.h"
#include "io/run_errors.h"

namespace quorvan::io {

// One data edit descriptor: I, F, E, D, G, A, L or Z with its numbers.
struct DataEdit {
  static constexpr std::int64_t none = -1;
  char letter = 'I';
  std::int64_t width = none;     // A and Z alone have none
  std::int64_t digits = none;    // d of F, E, D, G; m of Iw.m
  std::int64_t exponent = none;  // e of Ew.dEe and Gw.dEe
};

enum class Op : std::uint8_t {
  data,          // a data edit descriptor, `count` times
  literal,       // apostrophe text or nH
  skip,          // nX
  tab,           // Tn
  tab_left,      // TLn
  tab_right,     // TRn
  slash,
  colon,
  backslash,
  scale,         // kP
  blanks_null,   // BN
  blanks_zero,   // BZ
  sign_default,  // S, SS
  sign_plus,     // SP
  group,         // "(" of an inner group, `count` times
  group_end,     // its ")"
  end,           // the final ")"
};

// The most that one repetition of a group's body can do, so that format
// control can repeat a group that takes no item without walking every
// repetition.
enum class GroupBody : std::uint8_t {
  motion,   // moves, modes, ":", "\" and empty literals only
  text,     // also literals with characters, but no "/"
  records,  // also "/": every repetition ends a record
  data,     // a data edit descriptor: every repetition takes an item
};

struct FormatElement {
  Op op = Op::end;
  std::int64_t count = 1;  // repeat of data and group; n of X, T, TL, TR; k of P
  DataEdit edit{};
  std::size_t text_first = 0;  // a literal's characters: Format::chars from here,
  std::size_t text_size = 0;   // this many
  bool hollerith = false;      // the literal was nH
  std::size_t match = 0;       // group <-> group_end
  GroupBody body = GroupBody::motion;  // of a group's "("
};

struct Format {
  std::vector<FormatElement> elements;  // the last one is Op::end
  std::vector<char> chars;              // the characters of the literals
  // Where control goes back to when the final ")" is met with items left.
  std::size_t reversion = 0;
  bool reversion_has_data = false;

  constexpr std::string_view literal(const FormatElement& e) const {
    return {chars.data() + e.text_first, e.text_size};
  }
};

// Parses a format text; throws TransferError with the format error number.
// (parse_format_text in format_parser.h is the same parse without throwing.)
Format parse_format(std::string_view text);

// The error number when `edit` cannot edit an item of `kind`.
constexpr std::optional<ErrorNumber> kind_mismatch(const DataEdit& edit, ItemKind kind) {
  const auto unless = [](bool fits, ErrorNumber number) {
    return fits ? std::nullopt : std::optional(number);
  };
  switch (edit.letter) {
    case 'I': return unless(kind == ItemKind::integer, ErrorNumber::i_not_integer);
    case 'L': return unless(kind == ItemKind::logical, ErrorNumber::l_not_logical);
    case 'F':
    case 'E':
    case 'D':
    case 'G': return unless(kind == ItemKind::real, ErrorNumber::f_not_real);
    default: return std::nullopt;  // A and Z take any item
  }
}

// The width of a field: A alone takes the length of the item's elements,
// Z alone twice it.
constexpr std::int64_t field_width(const DataEdit& edit, std::size_t item_size) {
  if (edit.width != DataEdit::none) return edit.width;
  const auto len = static_cast<std::int64_t>(item_size);
  return edit.letter == 'Z' ? 2 * len : len;
}

}  // namespace quorvan::io
