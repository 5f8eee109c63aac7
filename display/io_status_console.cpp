/*
 * Forwards each console step of a failure report to the statement layer, keeping the line spacing
 * in the format strings here.
 */
#include "display/status_console.h"
#include "io/statements.h"

namespace quorvan::display {

void IoStatusConsole::write_first_line(std::string_view line) {
  io::write(io::console, "(/,/,1X,A,/,/)", line);
}

void IoStatusConsole::write_line(std::string_view line) { io::write_list(line); }

void IoStatusConsole::write_gap() { io::write(io::console, "(/,/,/,/)"); }

void IoStatusConsole::wait_enter() { io::read_list(); }

}  // namespace quorvan::display
