/*
 * Splits the station list into lines and fixed columns and turns a column field into a number. A
 * caller reads a line with readline, cuts a field out with line_columns and passes it to
 * read_number. Short lines and blank fields are not errors here: they end up as an empty view and
 * the number 0.
 */
#include "display/station_list.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace quorvan::display {

// The buffer must hold at least one character, for the terminating zero. An empty line gives 1, so
// it cannot be mistaken for the end of the file.
std::int16_t readline(std::FILE* stream, std::span<char> buffer) {
  const std::size_t keep = buffer.size() - 1;
  std::size_t stored = 0;
  bool any = false;
  bool cut = false;
  for (;;) {
    int c = std::fgetc(stream);
    if (c == EOF) break;
    any = true;
    if (c == '\n') break;
    // A carriage return before the line feed is part of the line end.
    if (c == '\r') {
      const int next = std::fgetc(stream);
      if (next == '\n') break;
      // A carriage return that does not end the line is kept as an ordinary character, so the one
      // after it goes back to be read in its turn.
      if (next != EOF) std::ungetc(next, stream);
    }
    if (stored < keep) {
      buffer[stored++] = static_cast<char>(c);
    } else {
      cut = true;
    }
  }
  buffer[stored] = '\0';
  if (!any) return -1;
  return static_cast<std::int16_t>(cut ? buffer.size() + 1 : stored + 1);
}

float read_number(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
  bool negative = false;
  // The sign is taken off here because from_chars does not accept a leading plus.
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  const std::size_t body = i;
  auto digits = [&] {
    std::size_t n = 0;
    while (i < field.size() && std::isdigit(static_cast<unsigned char>(field[i]))) ++i, ++n;
    return n;
  };
  std::size_t mantissa = digits();
  if (i < field.size() && field[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return 0.0f;
  // The exponent counts only if digits follow it: "12E+" reads as 12.
  std::size_t end = i;
  if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
    ++i;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
    if (digits() > 0) end = i;
  }
  double value = 0.0;
  const auto [_, error] =
      std::from_chars(field.data() + body, field.data() + end, value, std::chars_format::general);
  // Out of range leaves the value alone; strtod gives the infinity or the
  // zero that the overflow or underflow calls for.
  if (error == std::errc::result_out_of_range)
    value = std::strtod(std::string(field.substr(body, end - body)).c_str(), nullptr);
  return static_cast<float>(negative ? -value : value);
}

// Columns 43 to 47 are substr(42, 5); a line of 44 characters gives just the two it has. The
// length test keeps substr from throwing on a start past the end.
std::string_view line_columns(std::string_view line, std::size_t first, std::size_t last) {
  if (line.size() < first) return {};
  return line.substr(first - 1, last - first + 1);
}

}  // namespace quorvan::display
