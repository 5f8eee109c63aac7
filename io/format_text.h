// The format text of a statement, with the place of the statement in the
// source for its error report. A literal text is checked while the program
// is compiled, with the kinds of the statement's items where they are
// known, so that a bad one does not compile:
//
//   io::write(unit, "(1X,I4)", NYEARS);             // checked now
//   io::read(unit, io::runtime(h.BFMT1), means);    // checked as it runs
//
// A text that only exists when the program runs, read from a file or built
// in a text variable, is marked with io::runtime().
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <source_location>
#include <string_view>
#include <type_traits>

#include "io/fixed_text.h"
#include "io/format_check.h"
#include "io/run_errors.h"

namespace quorvan::io {

// A format text known only at run time.
struct RuntimeFormat {
  std::string_view text;
};
constexpr RuntimeFormat runtime(std::string_view text) { return RuntimeFormat{text}; }
template <std::size_t N>
constexpr RuntimeFormat runtime(const FixedText<N>& text) {
  return RuntimeFormat{text.view()};
}

namespace format_checking {
// Never constexpr: reached while compiling, it stops the compilation at
// the statement whose literal format text has the error `number`.
inline void literal_format_text_has_error(ErrorNumber) {}

consteval void require_no_error(std::optional<ErrorNumber> error) {
  if (error) literal_format_text_has_error(*error);
}
}  // namespace format_checking

// Clang 16 crashes on the immediate invocations of the constructors below
// (on the std::source_location they carry). There they are plain
// constructors and a literal text is checked as it runs, as a runtime()
// text is; GCC and later Clang check it while compiling.
#if defined(__clang__) && __clang_major__ < 17
#define QUORVAN_LITERAL_FORMAT constexpr
#define QUORVAN_CHECK_LITERAL_FORMAT(error) ((void)0)
#else
#define QUORVAN_LITERAL_FORMAT consteval
#define QUORVAN_CHECK_LITERAL_FORMAT(error) format_checking::require_no_error(error)
#endif

// A format text checked on its own, for a statement whose items are made
// at run time (write_items, read_items), or a runtime() text.
class FormatText {
 public:
  template <class S>
    requires std::convertible_to<const S&, std::string_view>
  QUORVAN_LITERAL_FORMAT FormatText(const S& text,  // NOLINT(google-explicit-constructor)
                       std::source_location where = std::source_location::current())
      : text_(text), where_(where) {
    QUORVAN_CHECK_LITERAL_FORMAT(format_error(text_));
  }
  template <std::size_t N>
  QUORVAN_LITERAL_FORMAT FormatText(const FixedText<N>& text,  // NOLINT(google-explicit-constructor)
                       std::source_location where = std::source_location::current())
      : text_(text.view()), where_(where) {
    QUORVAN_CHECK_LITERAL_FORMAT(format_error(text_));
  }
  constexpr FormatText(RuntimeFormat text,  // NOLINT(google-explicit-constructor)
                       std::source_location where = std::source_location::current())
      : text_(text.text), where_(where) {}

  constexpr std::string_view text() const { return text_; }
  constexpr const std::source_location& where() const { return where_; }

 protected:
  struct Unchecked {};
  constexpr FormatText(Unchecked, std::string_view text, std::source_location where)
      : text_(text), where_(where) {}

 private:
  std::string_view text_;
  std::source_location where_;
};

// A format text checked with the kinds of its statement's items Ts.
template <class... Ts>
class ItemsFormat : public FormatText {
 public:
  template <class S>
    requires std::convertible_to<const S&, std::string_view>
  QUORVAN_LITERAL_FORMAT ItemsFormat(const S& text,  // NOLINT(google-explicit-constructor)
                        std::source_location where = std::source_location::current())
      : FormatText(Unchecked{}, text, where) {
    QUORVAN_CHECK_LITERAL_FORMAT(format_error_for<Ts...>(this->text()));
  }
  template <std::size_t N>
  QUORVAN_LITERAL_FORMAT ItemsFormat(const FixedText<N>& text,  // NOLINT(google-explicit-constructor)
                        std::source_location where = std::source_location::current())
      : FormatText(Unchecked{}, text.view(), where) {
    QUORVAN_CHECK_LITERAL_FORMAT(format_error_for<Ts...>(this->text()));
  }
  constexpr ItemsFormat(RuntimeFormat text,  // NOLINT(google-explicit-constructor)
                        std::source_location where = std::source_location::current())
      : FormatText(text, where) {}
  // A text already checked where it was written without its items.
  constexpr ItemsFormat(const FormatText& text)  // NOLINT(google-explicit-constructor)
      : FormatText(text) {}
};

// The format parameter of a statement whose items are of the types Ts,
// which it does not take part in deducing.
template <class... Ts>
using FormatFor = ItemsFormat<std::type_identity_t<Ts>...>;

}  // namespace quorvan::io
