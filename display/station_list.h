// Reading the station location list station.lst: its lines and the number
// fields in them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string_view>

namespace quorvan::display {

// Reads one line (without its line end) into `buffer`, keeping at most
// size - 1 characters and a terminating zero; the rest of a longer line is
// skipped. Gives -1 at the end of the file with nothing read, else the
// count kept + 1, or size + 1 for a line that was cut.
std::int16_t readline(std::FILE* stream, std::span<char> buffer);

// The number at the start of `field`: leading blanks, an optional sign,
// digits with an optional point and fraction, an optional exponent;
// reading stops at the first character that does not fit, and a field
// without a number gives 0.
float read_number(std::string_view field);

// Columns first..last (from 1) of a line; columns past its end are blank.
std::string_view line_columns(std::string_view line, std::size_t first, std::size_t last);

}  // namespace quorvan::display
