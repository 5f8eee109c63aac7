// The printer's control codes in the print file (unit 7): the printer
// question and set-up records of the first pass, the set-up dialogue of
// "other printers" with its set-up file, and the reset records of the end.
#pragma once

#include "mapper/print/printer.h"

namespace quorvan {

// Asks for the printer number (a blank answer gives 1), writes its set-up
// records to unit 7 and, for printer 5, runs the set-up dialogue that reads
// the two commands from a set-up file or takes them from the keyboard and
// saves them. Uses units 3 and 4 and closes them.
void ask_printer(Printer& IPRINT);

// The reset records of printers 1 to 3; the others get none.
void write_reset_codes(Printer IPRINT);

}  // namespace quorvan
