#include "io/run_errors.h"

#include <string_view>

#include "io/records.h"

namespace quorvan {

namespace {

std::string what_text(int number, const std::source_location& where) {
  return "run-time error " + std::to_string(number) + " at line " +
         std::to_string(where.line());
}

}  // namespace

IoError::IoError(int number, std::source_location where, std::string routine, std::string detail)
    : std::runtime_error(what_text(number, where)),
      number_(number),
      where_(where),
      named_(!routine.empty()),
      routine_(named_ ? std::move(routine) : routine_name(where)),
      detail_(std::move(detail)) {}

std::string IoError::message() const {
  std::string text(error_message(number_));
  if (!detail_.empty()) text.append(": ").append(detail_);
  return text;
}

std::string routine_name(const std::source_location& where) {
  std::string_view f = where.function_name();
  // Drop the parameter list and anything after it, then take the last
  // identifier: "void quorvan::Run::INPUT2(int)" -> "INPUT2".
  if (auto paren = f.find('('); paren != std::string_view::npos) f = f.substr(0, paren);
  while (!f.empty() && f.back() == ' ') f.remove_suffix(1);
  std::size_t start = f.size();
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

std::string_view error_message(int number) {
  switch (number) {
    case ioerr::end_of_file: return "end of file encountered";
    case ioerr::open_new_exists: return "file already exists (status NEW)";
    case ioerr::open_new_no_name: return "status NEW needs a file name";
    case ioerr::open_old_missing: return "file not found (status OLD)";
    case ioerr::open_old_no_name: return "status OLD needs a file name";
    case ioerr::open_scratch_named: return "a scratch file takes no name";
    case ioerr::unit_not_connected: return "unit not connected to a file";
    case ioerr::file_refused: return "the system refused the file operation";
    case ioerr::literal_on_input: return "literal in a format used for input";
    case ioerr::literal_past_record: return "literal runs past the end of the record";
    case ioerr::exponent_too_wide: return "exponent and decimals do not fit the field width";
    case ioerr::field_past_record: return "field runs past the end of the record";
    case ioerr::decimals_over_width: return "more decimals than the field width";
    case ioerr::min_digits_over_width: return "minimum digits exceed the field width";
    case ioerr::hollerith_on_input: return "H descriptor in a format used for input";
    case ioerr::decimals_missing: return "real descriptor without decimals";
    case ioerr::bad_integer_char: return "invalid character in integer field";
    case ioerr::bad_format_char: return "invalid character in format";
    case ioerr::no_open_paren: return "format does not begin with a left parenthesis";
    case ioerr::bad_logical: return "logical field holds neither T nor F";
    case ioerr::bad_real_char: return "invalid character in real field";
    case ioerr::bad_letter_after_repeat: return "invalid descriptor after repeat count";
    case ioerr::i_not_integer: return "I descriptor for an item that is not an integer";
    case ioerr::l_not_logical: return "L descriptor for an item that is not a logical";
    case ioerr::f_not_real: return "real descriptor for an item that is not a real";
    case ioerr::sign_at_field_end: return "sign at the end of an integer field";
    case ioerr::integer_overflow: return "integer out of range";
    case ioerr::position_past_record: return "position beyond the end of the record";
    case ioerr::zero_repeat: return "repeat count of zero";
    case ioerr::missing_separator: return "missing separator in format";
    case ioerr::no_data_edit: return "no edit descriptor in format for the items left";
    case ioerr::no_line_end: return "last line of the file has no line end";
    case ioerr::record_too_long: return "record longer than 1024 characters";
    case ioerr::layout_outline_unended:
      return "map layout file: outline block has no end pair in 40 records";
    case ioerr::layout_header_range:
      return "map layout file: margin, lines or columns outside the print grid";
    case ioerr::no_coprocessor: return "floating-point coprocessor not present";
    default: return "input/output error";
  }
}

}  // namespace quorvan
