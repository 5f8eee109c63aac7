/*
 * Builds the parts of an error report from an error number and a source place. An IoError fixes
 * its what() text, routine name and detail when constructed, and message() joins the number's
 * wording to the detail on request. A routine given by the thrower wins over one cut out of the
 * function's signature; named() records which it was, so in_routine replaces a derived name but
 * leaves a given one.
 */
#include "io/run_errors.h"

#include <string_view>

#include "io/records.h"

namespace quorvan {

namespace {

std::string what_text(ErrorNumber number, const std::source_location& where) {
  return "run-time error " + std::to_string(number_value(number)) + " at line " +
         std::to_string(where.line());
}

}  // namespace

// Members are initialised in the order the class declares them, so named_ must stay declared
// before routine_: it tests the argument before the move takes its text, and routine_ then depends
// on it.
IoError::IoError(ErrorNumber number, std::source_location where, std::string routine,
                 std::string detail)
    : std::runtime_error(what_text(number, where)),
      number_(number),
      where_(where),
      named_(!routine.empty()),
      routine_(named_ ? std::move(routine) : routine_name(where)),
      detail_(std::move(detail)) {}

// With the detail "A.DAT", file_refused gives "the system refused the file operation: A.DAT"; with
// an empty detail the colon is left off too.
std::string IoError::message() const {
  std::string text(error_message(number_));
  if (!detail_.empty()) text.append(": ").append(detail_);
  return text;
}

std::string routine_name(const std::source_location& where) {
  std::string_view f = where.function_name();
  // Drop the parameter list and anything after it, then take the last
  // identifier: "void quorvan::Run::INPUT2(int)" -> "INPUT2". Clang names an
  // unnamed namespace "(anonymous namespace)", which opens no parameter list.
  constexpr std::string_view unnamed = "(anonymous namespace)";
  // In "void quorvan::(anonymous namespace)::f(int)" the first parenthesis belongs to the
  // namespace, so the search resumes behind it and stops at the one before int. A text such as
  // "main()::<lambda()>" is cut at its first parenthesis and gives main.
  std::size_t paren = f.find('(');
  while (paren != std::string_view::npos && f.substr(paren).starts_with(unnamed))
    paren = f.find('(', paren + unnamed.size());
  if (paren != std::string_view::npos) f = f.substr(0, paren);
  while (!f.empty() && f.back() == ' ') f.remove_suffix(1);
  std::size_t start = f.size();
  // start sits one past the character under test, so the unsigned index stops at 0 without
  // wrapping. A text ending in "operator==" yields an empty name, which becomes MAIN_ROUTINE
  // below.
  while (start > 0) {
    const char c = f[start - 1];
    const bool ident = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                       (c >= '0' && c <= '9') || c == '_';
    if (!ident) break;
    --start;
  }
  std::string_view name = f.substr(start);
  return std::string(name.empty() ? MAIN_ROUTINE : name);
}

// The messages are literals, so each view ends with a NUL.
const char* io::TransferError::what() const noexcept { return error_message(number).data(); }

std::string_view error_message(ErrorNumber number) {
  using enum ErrorNumber;
  // There is no default case, so a compiler can warn about an enumerator without a message; the
  // return after the switch covers values outside the list.
  switch (number) {
    case end_of_file: return "end of file encountered";
    case open_new_exists: return "file already exists (status NEW)";
    case open_new_no_name: return "status NEW needs a file name";
    case open_old_missing: return "file not found (status OLD)";
    case open_old_no_name: return "status OLD needs a file name";
    case open_scratch_named: return "a scratch file takes no name";
    case unit_not_connected: return "unit not connected to a file";
    case file_refused: return "the system refused the file operation";
    case literal_on_input: return "literal in a format used for input";
    case literal_past_record: return "literal runs past the end of the record";
    case exponent_too_wide: return "exponent and decimals do not fit the field width";
    case field_past_record: return "field runs past the end of the record";
    case decimals_over_width: return "more decimals than the field width";
    case min_digits_over_width: return "minimum digits exceed the field width";
    case hollerith_on_input: return "H descriptor in a format used for input";
    case decimals_missing: return "real descriptor without decimals";
    case bad_integer_char: return "invalid character in integer field";
    case bad_format_char: return "invalid character in format";
    case no_open_paren: return "format does not begin with a left parenthesis";
    case bad_logical: return "logical field holds neither T nor F";
    case bad_real_char: return "invalid character in real field";
    case bad_letter_after_repeat: return "invalid descriptor after repeat count";
    case i_not_integer: return "I descriptor for an item that is not an integer";
    case l_not_logical: return "L descriptor for an item that is not a logical";
    case f_not_real: return "real descriptor for an item that is not a real";
    case sign_at_field_end: return "sign at the end of an integer field";
    case integer_overflow: return "integer out of range";
    case position_past_record: return "position beyond the end of the record";
    case zero_repeat: return "repeat count of zero";
    case missing_separator: return "missing separator in format";
    case no_data_edit: return "no edit descriptor in format for the items left";
    case no_line_end: return "last line of the file has no line end";
    case record_too_long: return "record longer than 1024 characters";
    case layout_outline_unended:
      return "map layout file: outline block has no end pair in 40 records";
    case layout_header_range:
      return "map layout file: margin, lines or columns outside the print grid";
    case no_coprocessor: return "floating-point coprocessor not present";
  }
  return "input/output error";
}

}  // namespace quorvan
