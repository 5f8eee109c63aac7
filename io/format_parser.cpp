#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/format.h"
#include "io/records.h"
#include "io/run_errors.h"

namespace quorvan::io {

namespace {

// Numbers in a format saturate here, far beyond any record position, so
// that an absurd count still reaches the position-range check.
constexpr std::int64_t number_limit = std::int64_t{1} << 40;

[[noreturn]] void fail(ErrorNumber number) { throw TransferError{number}; }

constexpr int end_of_text = -1;

char upper(int c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
}
bool is_digit(int c) { return c >= '0' && c <= '9'; }

// Walks the text; blanks and tabs outside literals do not count.
class Lexer {
 public:
  explicit Lexer(std::string_view s) : s_(s) {}

  int peek() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
    return i_ < s_.size() ? static_cast<unsigned char>(s_[i_]) : end_of_text;
  }
  char peek_upper() { return upper(peek()); }
  void take() { ++i_; }

  // An unsigned number, blanks allowed among its digits ("F 7. 2").
  std::optional<std::int64_t> number() {
    if (!is_digit(peek())) return std::nullopt;
    std::int64_t n = 0;
    while (is_digit(peek())) {
      n = std::min(number_limit, n * 10 + (s_[i_] - '0'));
      take();
    }
    return n;
  }
  std::int64_t required_number() {
    auto n = number();
    if (!n) fail(ErrorNumber::bad_format_char);
    return *n;
  }

  // The next `n` characters exactly as they stand (nH).
  std::string raw(std::int64_t n) {
    if (n > static_cast<std::int64_t>(s_.size() - i_)) fail(ErrorNumber::missing_separator);
    std::string out(s_.substr(i_, static_cast<std::size_t>(n)));
    i_ += static_cast<std::size_t>(n);
    return out;
  }

  // The characters of an apostrophe literal, after its opening apostrophe.
  std::string quoted() {
    std::string out;
    while (true) {
      if (i_ >= s_.size()) fail(ErrorNumber::missing_separator);
      const char c = s_[i_++];
      if (c != '\'') {
        out += c;
      } else if (i_ < s_.size() && s_[i_] == '\'') {
        out += '\'';
        ++i_;
      } else {
        return out;
      }
    }
  }

 private:
  std::string_view s_;
  std::size_t i_ = 0;
};

DataEdit parse_data_edit(char letter, Lexer& lex) {
  DataEdit e;
  e.letter = letter;
  switch (letter) {
    case 'A':
    case 'Z':
      e.width = lex.number().value_or(DataEdit::none);
      return e;
    case 'L':
      e.width = lex.required_number();
      return e;
    case 'I':
      e.width = lex.required_number();
      if (lex.peek() == '.') {
        lex.take();
        e.digits = lex.required_number();
        if (e.digits > e.width) fail(ErrorNumber::min_digits_over_width);
      }
      return e;
    default:  // F, E, D, G
      break;
  }
  const auto w = lex.number();
  if (lex.peek() != '.') fail(ErrorNumber::decimals_missing);
  lex.take();
  const auto d = lex.number();
  if (!d) fail(ErrorNumber::decimals_missing);
  if (!w) fail(ErrorNumber::bad_format_char);
  e.width = *w;
  e.digits = *d;
  if (e.digits > e.width) fail(ErrorNumber::decimals_over_width);
  if ((letter == 'E' || letter == 'G') && lex.peek_upper() == 'E') {
    lex.take();
    // Without digits the "E" starts a new element, which needs a separator.
    e.exponent = lex.number().value_or(DataEdit::none);
    if (e.exponent == DataEdit::none) fail(ErrorNumber::missing_separator);
    if (e.digits + e.exponent >= e.width) fail(ErrorNumber::exponent_too_wide);
  }
  return e;
}

GroupBody body_of(const FormatElement& e) {
  switch (e.op) {
    case Op::data: return GroupBody::data;
    case Op::slash: return GroupBody::records;
    case Op::literal: return e.text.empty() ? GroupBody::motion : GroupBody::text;
    default: return GroupBody::motion;
  }
}

// Sets the body of every group, inner groups counting toward the groups
// around them.
void mark_group_bodies(std::vector<FormatElement>& elements) {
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

bool is_data_letter(char c) {
  return std::string_view("IFEDGALZ").find(c) != std::string_view::npos;
}

class Parser {
 public:
  explicit Parser(std::string_view text) : lex_(text) {}

  Format run() {
    if (lex_.peek() != '(') fail(ErrorNumber::no_open_paren);
    lex_.take();
    // After an element only a separator or ")" may follow; after "(", ",",
    // "/", ":", "\" and kP the next element may come at once.
    bool need_separator = false;
    while (true) {
      const int c = lex_.peek();
      if (c == end_of_text) fail(ErrorNumber::missing_separator);
      if (need_separator && c != ',' && c != '/' && c != ':' && c != '\\' && c != ')')
        fail(ErrorNumber::missing_separator);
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
          if (open_.empty()) return finish();
          close_group();
          break;
        case '\'': {
          lex_.take();
          FormatElement& lit = emit(Op::literal);
          lit.text = lex_.quoted();
          break;
        }
        case '+':
        case '-':
          lex_.take();
          scale_factor(c == '-' ? -lex_.required_number() : lex_.required_number());
          need_separator = false;
          break;
        default:
          if (is_digit(c)) {
            need_separator = counted(lex_.required_number());
          } else {
            lex_.take();
            need_separator = lettered(upper(c));
          }
      }
    }
  }

 private:
  FormatElement& emit(Op op, std::int64_t count = 1) {
    FormatElement& e = out_.elements.emplace_back();
    e.op = op;
    e.count = count;
    return e;
  }

  void open_group(std::int64_t count) {
    open_.push_back(out_.elements.size());
    emit(Op::group, count);
  }

  void close_group() {
    const std::size_t begin = open_.back();
    open_.pop_back();
    out_.elements[begin].match = out_.elements.size();
    emit(Op::group_end).match = begin;
    last_closed_ = begin;
  }

  void scale_factor(std::int64_t k) {
    if (lex_.peek_upper() != 'P') fail(ErrorNumber::bad_letter_after_repeat);
    lex_.take();
    emit(Op::scale, k);
  }

  // An element that starts with a number: a repeat count, or the n of nX,
  // nH and kP. Returns whether a separator must follow.
  bool counted(std::int64_t n) {
    const char c = lex_.peek_upper();
    if (c == 'P') {
      scale_factor(n);
      return false;
    }
    if (c == 'X') {
      lex_.take();
      emit(Op::skip, n);
      return true;
    }
    if (c == 'H') {
      lex_.take();
      FormatElement& lit = emit(Op::literal);
      lit.text = lex_.raw(n);
      lit.hollerith = true;
      return true;
    }
    if (c != '(' && !is_data_letter(c)) fail(ErrorNumber::bad_letter_after_repeat);
    if (n == 0) fail(ErrorNumber::zero_repeat);
    lex_.take();
    if (c == '(') {
      open_group(n);
      return false;
    }
    emit(Op::data, n).edit = parse_data_edit(c, lex_);
    return true;
  }

  // An element that starts with a letter (already taken).
  bool lettered(char c) {
    if (is_data_letter(c)) {
      emit(Op::data).edit = parse_data_edit(c, lex_);
      return true;
    }
    switch (c) {
      case 'T': {
        Op op = Op::tab;
        if (const char next = lex_.peek_upper(); next == 'L' || next == 'R') {
          lex_.take();
          op = next == 'L' ? Op::tab_left : Op::tab_right;
        }
        emit(op, lex_.required_number());
        return true;
      }
      case 'B': {
        const char next = lex_.peek_upper();
        if (next != 'N' && next != 'Z') fail(ErrorNumber::bad_format_char);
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
        fail(ErrorNumber::bad_format_char);
    }
  }

  Format finish() {
    emit(Op::end);
    mark_group_bodies(out_.elements);
    if (last_closed_) out_.reversion = *last_closed_;
    out_.reversion_has_data =
        std::any_of(out_.elements.begin() + static_cast<std::ptrdiff_t>(out_.reversion),
                    out_.elements.end(), [](const FormatElement& e) { return e.op == Op::data; });
    return std::move(out_);
  }

  Lexer lex_;
  Format out_;
  std::vector<std::size_t> open_;            // elements of the groups still open
  std::optional<std::size_t> last_closed_;   // the group of the last inner ")"
};

}  // namespace

Format parse_format(std::string_view text) { return Parser(text).run(); }

}  // namespace quorvan::io
