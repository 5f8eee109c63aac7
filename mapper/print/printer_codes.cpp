/*
 * Puts a printer's control codes into the print file, before the maps and again at the end of the
 * run. The printer number picks the records; number 5 leads into a dialogue that takes two
 * commands from a set-up file or from typed decimal codes. Typed commands are also saved, one
 * record each, in the order in which the set-up file is read. Questions are repeated until the
 * answer can be read.
 */
#include "mapper/print/printer_codes.h"

#include <algorithm>
#include <array>

#include "io/fixed_text.h"
#include "io/statements.h"
#include "mapper/unit_numbers.h"

namespace quorvan {

namespace {

constexpr char ESC = '\x1b';

// One command of printer 5: eight bytes as read from a set-up file.
using CommandBytes = std::array<char, 8>;
// One command as typed: eight decimal codes.
using TypedCodes = std::array<std::int32_t, 8>;

// Gives back the first answer that can be read, with PRNSET.FIL for a blank one. Opening the file
// is left to the callers, which come back here for another name when that fails.
FixedText<15> ask_setup_file_name(const io::FormatText& prompt) {
  FixedText<15> PRNFIL;
  for (;;) {
    io::write(io::console, prompt);
    if (io::read(io::err_exit, io::console, "(A15)", PRNFIL) == io::Outcome::ok) break;
  }
  if (PRNFIL.blank()) PRNFIL = "PRNSET.FIL";
  return PRNFIL;
}

void read_setup_file() {
  for (;;) {
    const FixedText<15> PRNFIL = ask_setup_file_name(
        "(' Enter the file name with the printing',            ' command (PRNSET.FIL) ')");
    if (io::open(io::err_exit, PRINTER_SETUP_IN, PRNFIL.view(), io::Status::old_file) ==
        io::Outcome::ok)
      break;
  }
  CommandBytes CPICODE{}, LPICODE{};
  // The characters-per-inch command comes first, then the lines-per-inch one, as type_commands
  // saves them.
  io::read(PRINTER_SETUP_IN, "(8A)", CPICODE);
  io::read(PRINTER_SETUP_IN, "(8A)", LPICODE);
  io::write(PRINT_FILE, "(8A)", CPICODE);
  io::write(PRINT_FILE, "(8A)", LPICODE);
  io::close(PRINTER_SETUP_IN);
}

TypedCodes ask_codes(const io::FormatText& prompt) {
  TypedCodes codes{};
  for (;;) {
    io::write(io::console, prompt);
    if (io::read(io::err_exit, io::console, "(8I3)", codes) == io::Outcome::ok) return codes;
  }
}

// The command as it is written: as many of the first typed codes as there
// are non-zero codes, each its low eight bits.
struct Command {
  CommandBytes bytes{};
  std::size_t count = 0;
};

// The codes 27 and 15 followed by six zeros give count 2 and the bytes 0x1B 0x0F; a code of 283
// would be cut to 27. A blank I3 field reads as zero, so the user may type fewer than eight codes.
Command command_of(const TypedCodes& codes) {
  Command c;
  c.count = static_cast<std::size_t>(
      std::count_if(codes.begin(), codes.end(), [](std::int32_t v) { return v != 0; }));
  std::transform(codes.begin(), codes.end(), c.bytes.begin(),
                 [](std::int32_t v) { return static_cast<char>(v & 0xFF); });
  return c;
}

void write_command(io::Unit unit, const Command& c) {
  io::write(unit, "(8A)", io::elements(c.bytes, c.count));
}

void type_commands() {
  const Command cpi = command_of(ask_codes(
      "(' Enter the decimal number(s) in integer format I3',  ' for printing 17 char. per "
      "inch',/)"));
  const Command lpi = command_of(ask_codes(
      "(' Enter the decimal numbers in integer format I3 ',  'for printing 13 lines per "
      "inch',/)"));
  write_command(PRINT_FILE, cpi);
  write_command(PRINT_FILE, lpi);
  for (;;) {
    const FixedText<15> PRNFIL = ask_setup_file_name(
        "(' Enter the file name for this printing ',           'command  (PRNSET.FIL)  ')");
    // A name already in use fails to open as a new file, so the question returns and the existing
    // file stays as it is.
    if (io::open(io::err_exit, PRINTER_SETUP_OUT, PRNFIL.view(), io::Status::new_file) ==
        io::Outcome::ok)
      break;
  }
  write_command(PRINTER_SETUP_OUT, cpi);
  write_command(PRINTER_SETUP_OUT, lpi);
  io::close(PRINTER_SETUP_OUT);
}

void set_up_other_printer() {
  std::int32_t ICMDSRC = 0;
  for (;;) {
    io::write(io::console,
              "(' (1) Read the printing command from an ',           'existing file',/,' (2) "
              "Enter the printing command ',         'from the keyboard  (1) ')");
    if (io::read(io::err_exit, io::console, "(I1)", ICMDSRC) == io::Outcome::ok) break;
  }
  // A blank answer reads as 0 and takes the set-up file, as 1 does; a digit above 2 writes no
  // commands.
  if (ICMDSRC == 0 || ICMDSRC == 1) {
    read_setup_file();
  } else if (ICMDSRC == 2) {
    type_commands();
  }
}

void write_setup_records(Printer IPRINT) {
  switch (IPRINT) {
    case Printer::okidata:
      io::write(PRINT_FILE, "(1A,2X,4A)", '\x1d', ESC, '%', '9', '\x0b');
      break;
    case Printer::diconex:
      io::write(PRINT_FILE, "(2A)", ESC, '\x0f');
      io::write(PRINT_FILE, "(3A)", ESC, '3', '\x13');
      break;
    case Printer::laserjet:
      // Each A takes a text at its own length, so the pieces join without gaps: "&l1e", "a1l" and
      // "l12d" come out as "&l1ea1ll12d".
      io::write(PRINT_FILE, "(20A)", ESC, 'E', ESC, "&l1e", "a1l", "l12d", ESC, "(8U", ESC,
                "(s0p", "16.", "66h", "8.5", "v", "0s", "3b", "0", "T");
      break;
    case Printer::wide_carriage:
      io::write(PRINT_FILE, "(/)");
      break;
    case Printer::other:
      set_up_other_printer();
      break;
    default:
      break;
  }
}

}  // namespace

void ask_printer(Printer& IPRINT) {
  std::int32_t number = 0;
  for (;;) {
    io::write(io::console,
              "(1X,'Enter the number of your printer ',/,5X,'(1) OKIDATA ML 192',/,5X,'(2) "
              "DICONEX 150+',/,5X,'(3) HP LASERJET SERIES ')");
    io::write(io::console,
              "(5X,'(4) PRINTER WITH WIDE CARRIAGE ',                  /,5X,'(5) OTHER "
              "PRINTERS  (1)  ')");
    if (io::read(io::err_exit, io::console, "(I1)", number) == io::Outcome::ok) break;
  }
  // I1 takes one digit. The enum's fixed underlying type can hold 6 to 9, which have no enumerator
  // and fall to the default case of both switches.
  IPRINT = number == 0 ? Printer::okidata : Printer{number};
  write_setup_records(IPRINT);
}

void write_reset_codes(Printer IPRINT) {
  switch (IPRINT) {
    case Printer::okidata:
      // Output stops after the last item, so the unused A fields of "(4A)" add nothing to the
      // record.
      io::write(PRINT_FILE, "(4A)", '\x1e');
      io::write(PRINT_FILE, "(4A)", ESC, '6');
      break;
    case Printer::diconex:
      io::write(PRINT_FILE, "(4A)", ESC, '\x12');
      io::write(PRINT_FILE, "(4A)", ESC, '2');
      break;
    case Printer::laserjet:
      io::write(PRINT_FILE, "(4A)", ESC, 'E');
      break;
    default:
      break;
  }
}

}  // namespace quorvan
