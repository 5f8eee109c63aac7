// The two ways a run ends early: a stop with a text, and an input/output or
// format error that no error or end exit handles. Both are thrown and caught
// once, in the program's main, which turns them into the stop text or the
// error report and the exit status.
#pragma once

#include <cstdint>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvan {

// The main routine: every statement of the run that no other routine owns
// is reported under its name.
inline constexpr std::string_view MAIN_ROUTINE = "QUORVAN";

// The error numbers of the format-text interpreter, the units and the
// program's own checks; error_message() gives each its text.
enum class ErrorNumber : std::int32_t {
  end_of_file = -1,
  open_new_exists = 2013,
  open_new_no_name = 2014,
  open_old_missing = 2015,
  open_old_no_name = 2016,
  open_scratch_named = 2017,
  // A data transfer on a unit that no open connected (our own number).
  unit_not_connected = 2021,
  // The system refused to create, open, read or write a file (our own number).
  file_refused = 2022,
  literal_on_input = 2500,
  literal_past_record = 2501,
  exponent_too_wide = 2503,
  field_past_record = 2504,
  decimals_over_width = 2505,
  min_digits_over_width = 2509,
  hollerith_on_input = 2510,
  decimals_missing = 2512,
  bad_integer_char = 2514,
  bad_format_char = 2515,
  no_open_paren = 2516,
  bad_logical = 2518,
  bad_real_char = 2519,
  bad_letter_after_repeat = 2520,
  i_not_integer = 2525,
  l_not_logical = 2526,
  f_not_real = 2527,
  sign_at_field_end = 2530,
  integer_overflow = 2531,
  position_past_record = 2532,
  zero_repeat = 2533,
  missing_separator = 2536,
  // Items left over when reversion would reach no data edit descriptor (our
  // own number).
  no_data_edit = 2540,
  no_line_end = 3023,
  record_too_long = 3024,
  // The map layout file (our own numbers): an outline block without its end
  // pair in its 40 records, and a header whose margin, lines or columns do
  // not fit the print grid.
  layout_outline_unended = 2601,
  layout_header_range = 2602,
  // The coprocessor build on a machine without a coprocessor.
  no_coprocessor = 4001,
};

// The number as the error report shows it.
constexpr std::int32_t number_value(ErrorNumber number) {
  return static_cast<std::int32_t>(number);
}

// An error that ends the run with the report "run-time error N in ROUTINE
// (line L): MESSAGE" and exit status 255. `where` is the statement's place
// in the source; the routine is taken from it unless given. `detail` says
// what the error concerns where the number alone does not, e.g. the file
// that could not be opened.
class IoError : public std::runtime_error {
 public:
  explicit IoError(ErrorNumber number,
                   std::source_location where = std::source_location::current(),
                   std::string routine = {}, std::string detail = {});
  ErrorNumber number() const { return number_; }
  const std::source_location& where() const { return where_; }
  // The routine named in the report, e.g. "INPUT2".
  const std::string& routine() const { return routine_; }
  const std::string& detail() const { return detail_; }
  // The report's MESSAGE: the number's text, then ": " and the detail.
  std::string message() const;
  // Whether the routine was given rather than taken from the source
  // location, whose function may be a helper of the routine.
  bool named() const { return named_; }

 private:
  ErrorNumber number_;
  std::source_location where_;
  bool named_;
  std::string routine_;
  std::string detail_;
};

// A stop with a text: "Execution terminated : TEXT", exit status 1.
class RunStop : public std::runtime_error {
 public:
  explicit RunStop(std::string text)
      : std::runtime_error("stop: " + text), text_(std::move(text)) {}
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The routine name of a source location: the last identifier before the
// parameter list of its function ("void quorvan::INPUT2(Run&)" -> "INPUT2").
std::string routine_name(const std::source_location& where);

// The message text of an error number (our own wording).
std::string_view error_message(ErrorNumber number);

}  // namespace quorvan
