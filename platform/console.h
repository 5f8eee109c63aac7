// The console: standard output written byte for byte under the carriage
// control of each record's first character, and answers read as lines of
// standard input.
#pragma once

#include <string>
#include <string_view>

namespace quorvan::platform {

// One console record. Its first character is carriage control and is not
// shown: blank and any unlisted character CR LF, "0" CR LF CR LF, "1" FF CR,
// "+" CR, "-" nothing. No line end follows the text, so the line stays open
// for an answer; an empty record writes CR LF.
void write_console_record(std::string_view record);

// One line of standard input without its LF (nor a CR right before it). A
// last line without LF is taken as it is. False at end of input.
bool read_console_line(std::string& line);

// Whether a record has been written since the last end_console_line(). Safe
// to call from a signal handler.
bool console_line_open();

// The line end (CR LF on standard output) with which stop, pause and error
// texts begin, written only when the line is open.
void end_console_line();

// One line on standard error, the console line left as it is: a note
// beside the dialogue that adds nothing to what the console shows.
void write_error_note(std::string_view text);

// All of `bytes` to a descriptor, retrying where the system writes less.
// Async-signal-safe.
void write_all(int fd, std::string_view bytes);

}  // namespace quorvan::platform
