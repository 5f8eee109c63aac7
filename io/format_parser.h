// The format-text parser, one for both times a text is parsed: while the
// program is compiled, for the literal texts of the statements, and when a
// statement first meets a text read from a file or built in a variable.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "io/format.h"
#include "io/run_errors.h"

namespace quorvan::io {

// A parsed format, or the number of the first error of its text.
struct ParsedFormat {
  Format format;
  std::optional<ErrorNumber> error;
};

namespace format_parsing {

// Numbers in a format saturate here, far beyond any record position, so
// that an absurd count still reaches the position-range check.
inline constexpr std::int64_t number_limit = std::int64_t{1} << 40;

inline constexpr int end_of_text = -1;

constexpr char upper(int c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
}
constexpr bool is_digit(int c) { return c >= '0' && c <= '9'; }
constexpr bool is_data_letter(char c) {
  return std::string_view("IFEDGALZ").find(c) != std::string_view::npos;
}

constexpr GroupBody body_of(const FormatElement& e) {
  switch (e.op) {
    case Op::data: return GroupBody::data;
    case Op::slash: return GroupBody::records;
    case Op::literal: return e.text_size == 0 ? GroupBody::motion : GroupBody::text;
    default: return GroupBody::motion;
  }
}

// Sets the body of every group, inner groups counting toward the groups
// around them.
constexpr void mark_group_bodies(std::vector<FormatElement>& elements) {
  std::vector<GroupBody> open;
  auto raise = [&](GroupBody b) {
    if (!open.empty()) open.back() = std::max(open.back(), b);
  };
  for (FormatElement& e : elements) {
    if (e.op == Op::group) {
      open.push_back(GroupBody::motion);
    } else if (e.op == Op::group_end) {
      const GroupBody b = open.back();
      open.pop_back();
      elements[e.match].body = b;
      raise(b);
    } else {
      raise(body_of(e));
    }
  }
}

// Walks the text; blanks and tabs outside literals do not count.
class Lexer {
 public:
  constexpr explicit Lexer(std::string_view s) : s_(s) {}

  constexpr int peek() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
    return i_ < s_.size() ? static_cast<unsigned char>(s_[i_]) : end_of_text;
  }
  constexpr char peek_upper() { return upper(peek()); }
  constexpr void take() { ++i_; }

  // An unsigned number, blanks allowed among its digits ("F 7. 2").
  constexpr std::optional<std::int64_t> number() {
    if (!is_digit(peek())) return std::nullopt;
    std::int64_t n = 0;
    while (is_digit(peek())) {
      n = std::min(number_limit, n * 10 + (s_[i_] - '0'));
      take();
    }
    return n;
  }

  // Appends the next `n` characters exactly as they stand (nH) to `out`;
  // false when the text ends first.
  constexpr bool raw(std::int64_t n, std::vector<char>& out) {
    if (n > static_cast<std::int64_t>(s_.size() - i_)) return false;
    const std::string_view chars = s_.substr(i_, static_cast<std::size_t>(n));
    i_ += chars.size();
    out.insert(out.end(), chars.begin(), chars.end());
    return true;
  }

  // Appends the characters of an apostrophe literal, after its opening
  // apostrophe, to `out`; false when the text ends first.
  constexpr bool quoted(std::vector<char>& out) {
    while (true) {
      if (i_ >= s_.size()) return false;
      const char c = s_[i_++];
      if (c != '\'') {
        out.push_back(c);
      } else if (i_ < s_.size() && s_[i_] == '\'') {
        out.push_back('\'');
        ++i_;
      } else {
        return true;
      }
    }
  }

 private:
  std::string_view s_;
  std::size_t i_ = 0;
};

// Each step returns false at the first error, which it keeps.
class Parser {
 public:
  constexpr explicit Parser(std::string_view text) : lex_(text) {}

  constexpr ParsedFormat run() {
    if (!elements()) return ParsedFormat{Format{}, error_};
    return ParsedFormat{std::move(out_), std::nullopt};
  }

 private:
  constexpr bool fail(ErrorNumber number) {
    error_ = number;
    return false;
  }

  constexpr bool elements() {
    if (lex_.peek() != '(') return fail(ErrorNumber::no_open_paren);
    lex_.take();
    // After an element only a separator or ")" may follow; after "(", ",",
    // "/", ":", "\" and kP the next element may come at once.
    bool need_separator = false;
    while (true) {
      const int c = lex_.peek();
      if (c == end_of_text) return fail(ErrorNumber::missing_separator);
      if (need_separator && c != ',' && c != '/' && c != ':' && c != '\\' && c != ')')
        return fail(ErrorNumber::missing_separator);
      need_separator = true;
      switch (c) {
        case ',':
          lex_.take();
          need_separator = false;
          break;
        case '/':
        case ':':
        case '\\':
          lex_.take();
          emit(c == '/' ? Op::slash : c == ':' ? Op::colon : Op::backslash);
          need_separator = false;
          break;
        case '(':
          lex_.take();
          open_group(1);
          need_separator = false;
          break;
        case ')':
          lex_.take();
          if (open_.empty()) {
            finish();
            return true;
          }
          close_group();
          break;
        case '\'': {
          lex_.take();
          const std::size_t first = out_.chars.size();
          if (!lex_.quoted(out_.chars)) return fail(ErrorNumber::missing_separator);
          literal(first, false);
          break;
        }
        case '+':
        case '-': {
          lex_.take();
          const auto k = required_number();
          if (!k || !scale_factor(c == '-' ? -*k : *k)) return false;
          need_separator = false;
          break;
        }
        default:
          if (is_digit(c)) {
            if (!counted(*lex_.number(), need_separator)) return false;
          } else {
            lex_.take();
            if (!lettered(upper(c), need_separator)) return false;
          }
      }
    }
  }

  constexpr std::optional<std::int64_t> required_number() {
    const auto n = lex_.number();
    if (!n) fail(ErrorNumber::bad_format_char);
    return n;
  }

  constexpr FormatElement& emit(Op op, std::int64_t count = 1) {
    FormatElement& e = out_.elements.emplace_back();
    e.op = op;
    e.count = count;
    return e;
  }

  // The literal whose characters were appended to the chars from `first`.
  constexpr void literal(std::size_t first, bool hollerith) {
    FormatElement& e = emit(Op::literal);
    e.text_first = first;
    e.text_size = out_.chars.size() - first;
    e.hollerith = hollerith;
  }

  constexpr void open_group(std::int64_t count) {
    open_.push_back(out_.elements.size());
    emit(Op::group, count);
  }

  constexpr void close_group() {
    const std::size_t begin = open_.back();
    open_.pop_back();
    out_.elements[begin].match = out_.elements.size();
    emit(Op::group_end).match = begin;
    last_closed_ = begin;
  }

  constexpr bool scale_factor(std::int64_t k) {
    if (lex_.peek_upper() != 'P') return fail(ErrorNumber::bad_letter_after_repeat);
    lex_.take();
    emit(Op::scale, k);
    return true;
  }

  constexpr std::optional<DataEdit> data_edit(char letter) {
    DataEdit e;
    e.letter = letter;
    switch (letter) {
      case 'A':
      case 'Z':
        e.width = lex_.number().value_or(DataEdit::none);
        return e;
      case 'L': {
        const auto w = required_number();
        if (!w) return std::nullopt;
        e.width = *w;
        return e;
      }
      case 'I': {
        const auto w = required_number();
        if (!w) return std::nullopt;
        e.width = *w;
        if (lex_.peek() == '.') {
          lex_.take();
          const auto m = required_number();
          if (!m) return std::nullopt;
          e.digits = *m;
          if (e.digits > e.width) return failed(ErrorNumber::min_digits_over_width);
        }
        return e;
      }
      default:  // F, E, D, G
        break;
    }
    const auto w = lex_.number();
    if (lex_.peek() != '.') return failed(ErrorNumber::decimals_missing);
    lex_.take();
    const auto d = lex_.number();
    if (!d) return failed(ErrorNumber::decimals_missing);
    if (!w) return failed(ErrorNumber::bad_format_char);
    e.width = *w;
    e.digits = *d;
    if (e.digits > e.width) return failed(ErrorNumber::decimals_over_width);
    if ((letter == 'E' || letter == 'G') && lex_.peek_upper() == 'E') {
      lex_.take();
      // Without digits the "E" starts a new element, which needs a separator.
      const auto x = lex_.number();
      if (!x) return failed(ErrorNumber::missing_separator);
      e.exponent = *x;
      if (e.digits + e.exponent >= e.width) return failed(ErrorNumber::exponent_too_wide);
    }
    return e;
  }
  constexpr std::optional<DataEdit> failed(ErrorNumber number) {
    fail(number);
    return std::nullopt;
  }

  constexpr bool data(char letter, std::int64_t count) {
    const auto edit = data_edit(letter);
    if (!edit) return false;
    emit(Op::data, count).edit = *edit;
    return true;
  }

  // An element that starts with a number: a repeat count, or the n of nX,
  // nH and kP. Sets whether a separator must follow.
  constexpr bool counted(std::int64_t n, bool& need_separator) {
    const char c = lex_.peek_upper();
    need_separator = true;
    if (c == 'P') {
      need_separator = false;
      return scale_factor(n);
    }
    if (c == 'X') {
      lex_.take();
      emit(Op::skip, n);
      return true;
    }
    if (c == 'H') {
      lex_.take();
      const std::size_t first = out_.chars.size();
      if (!lex_.raw(n, out_.chars)) return fail(ErrorNumber::missing_separator);
      literal(first, true);
      return true;
    }
    if (c != '(' && !is_data_letter(c)) return fail(ErrorNumber::bad_letter_after_repeat);
    if (n == 0) return fail(ErrorNumber::zero_repeat);
    lex_.take();
    if (c == '(') {
      open_group(n);
      need_separator = false;
      return true;
    }
    return data(c, n);
  }

  // An element that starts with a letter (already taken).
  constexpr bool lettered(char c, bool& need_separator) {
    need_separator = true;
    if (is_data_letter(c)) return data(c, 1);
    switch (c) {
      case 'T': {
        Op op = Op::tab;
        if (const char next = lex_.peek_upper(); next == 'L' || next == 'R') {
          lex_.take();
          op = next == 'L' ? Op::tab_left : Op::tab_right;
        }
        const auto n = required_number();
        if (!n) return false;
        emit(op, *n);
        return true;
      }
      case 'B': {
        const char next = lex_.peek_upper();
        if (next != 'N' && next != 'Z') return fail(ErrorNumber::bad_format_char);
        lex_.take();
        emit(next == 'N' ? Op::blanks_null : Op::blanks_zero);
        return true;
      }
      case 'S': {
        const char next = lex_.peek_upper();
        if (next == 'S' || next == 'P') lex_.take();
        emit(next == 'P' ? Op::sign_plus : Op::sign_default);
        return true;
      }
      default:
        return fail(ErrorNumber::bad_format_char);
    }
  }

  constexpr void finish() {
    emit(Op::end);
    mark_group_bodies(out_.elements);
    if (last_closed_) out_.reversion = *last_closed_;
    out_.reversion_has_data =
        std::any_of(out_.elements.begin() + static_cast<std::ptrdiff_t>(out_.reversion),
                    out_.elements.end(), [](const FormatElement& e) { return e.op == Op::data; });
  }

  Lexer lex_;
  Format out_;
  std::vector<std::size_t> open_;           // elements of the groups still open
  std::optional<std::size_t> last_closed_;  // the group of the last inner ")"
  std::optional<ErrorNumber> error_;
};

}  // namespace format_parsing

constexpr ParsedFormat parse_format_text(std::string_view text) {
  return format_parsing::Parser(text).run();
}

}  // namespace quorvan::io
