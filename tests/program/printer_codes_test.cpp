// Printer control codes in the print file: the set-up records of each
// printer, the set-up dialogue of "other printers" both ways with its
// set-up file, and the reset records at the end of the run.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/expected_console.h"
#include "tests/support/run_directory.h"

namespace quorvan::testing {
namespace {

namespace fs = std::filesystem;

// A first pass of one map without difference maps, with these answers to
// the printer step.
std::string run_with_printer(std::string_view printer_answers) {
  // The last printer answer carries no newline of its own: the first of the five ends it, and the
  // other four are blank answers up to the difference question, which gets n. One map is then
  // asked for, and the final newline declines more maps, so that the run ends.
  return "\n\n" + std::string(printer_answers) + "\n\n\n\n\nn\n1\n\n\n\n" +
         typed_map_answers("", "") + "\n";
}

const Lines other_printer_source = {"(1) Read the printing command from an existing file",
                                    "(2) Enter the printing command from the keyboard  (1) "};
const Lines setup_file_name = {"Enter the file name with the printing command (PRNSET.FIL) "};
const Lines typed_cpi = {
    "Enter the decimal number(s) in integer format I3 for printing 17 char. per inch", ""};
const Lines typed_lpi = {
    "Enter the decimal numbers in integer format I3 for printing 13 lines per inch", ""};
const Lines save_setup_name = {"Enter the file name for this printing command  (PRNSET.FIL)  "};

TEST(PrinterCodes, SetUpAndResetRecordsInThePrintFile) {
  // The literal is split after the escape because E is a hexadecimal digit, which \x1bE would take
  // in.
  const std::string printer3 =
      "\x1b" "E" "\x1b" "&l1ea1ll12d" "\x1b" "(8U" "\x1b" "(s0p16.66h8.5v0s3b0T\r\n";
  struct Case {
    const char* answers;
    std::string print_file;
    Lines questions;  // after the printer question, up to the season question
    std::optional<std::string> prnset_before;
    std::optional<std::string> prnset_after;
  };
  // Typed codes are read three columns at a time: " 27 15" becomes 0x1b 0x0f. In " 27  0 15" the
  // zero is written but the 15 after it is dropped, and 300 comes out as 300 - 256 = 44, a comma.
  // The length 8 is given because a plain literal would end at the NUL. An unreadable answer or a
  // save name already taken brings its question again, so NEW.FIL follows the blank name.
  const Case cases[] = {
      {"", std::string("\x1d  \x1b%9\x0b\r\n") + "\x1e\r\n\x1b" "6\r\n", {}, {}, {}},
      {"12", std::string("\x1d  \x1b%9\x0b\r\n") + "\x1e\r\n\x1b" "6\r\n", {}, {}, {}},
      {"2", "\x1b\x0f\r\n\x1b" "3\x13\r\n" "\x1b\x12\r\n\x1b" "2\r\n", {}, {}, {}},
      {"x\n3", printer3 + "\x1b" "E\r\n", printer_question(), {}, {}},
      {"4", "\r\n\r\n", {}, {}, {}},
      {"7", "", {}, {}, {}},
      {"5\n\n", "\x1b\x0f      \r\n\x1b@      \r\n", other_printer_source + setup_file_name,
       "\x1b\x0f\r\n\x1b@\r\nmore\r\n", {}},
      {"5\n1\nmissing.fil\nmy.fil", "\x1b" "ABCDEFG\r\n        \r\n",
       other_printer_source + setup_file_name + setup_file_name, {}, {}},
      {"5\n2\n 27 15\n\n", "\x1b\x0f\r\n\r\n",
       other_printer_source + typed_cpi + typed_lpi + save_setup_name, {},
       "\x1b\x0f\r\n\r\n"},
      {"5\n2\n 27  0 15\n300  1\n", std::string("\x1b\0\r\n,\x01\r\n", 8),
       other_printer_source + typed_cpi + typed_lpi + save_setup_name, {},
       std::string("\x1b\0\r\n,\x01\r\n", 8)},
      {"5\nx\n2\nabc\n\n\n\nNEW.FIL", "\r\n\r\n",
       other_printer_source + other_printer_source + typed_cpi + typed_cpi + typed_lpi +
           save_setup_name + save_setup_name,
       "old\r\n", {}},
      {"5\n3", "", other_printer_source, {}, {}},
  };
  for (const Case& k : cases) {
    RunDirectory dir(maps_skipped);
    // Answered as my.fil, so the name must be found in capitals. The first record has eleven
    // characters, of which the print file keeps eight; the blank one is padded to eight.
    write_bytes(dir / "MY.FIL", "\x1b" "ABCDEFGHIJ\r\n\r\n");
    if (k.prnset_before) write_bytes(dir / "PRNSET.FIL", *k.prnset_before);
    const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, run_with_printer(k.answers));
    EXPECT_EQ(read_bytes(dir / "QUORVN.OUT"), k.print_file) << k.answers;
    // Searched as one unbroken text, so that a question repeated, left out or added between these
    // steps fails the case.
    const std::string flow =
        shown(output_file_questions() + printer_question() + k.questions + season_question());
    EXPECT_NE(r.out.find(flow), std::string::npos) << k.answers;
    // With no new content expected, a file that stood before must be unchanged; with neither set,
    // none may appear.
    if (k.prnset_after) {
      EXPECT_EQ(read_bytes(dir / "PRNSET.FIL"), *k.prnset_after) << k.answers;
    } else if (k.prnset_before) {
      EXPECT_EQ(read_bytes(dir / "PRNSET.FIL"), *k.prnset_before) << k.answers;
    } else {
      EXPECT_FALSE(fs::exists(dir / "PRNSET.FIL")) << k.answers;
    }
    EXPECT_EQ(r.status, 1) << k.answers;
  }
}

TEST(PrinterCodes, TypedCommandsAreSavedUnderTheNameGiven) {
  RunDirectory dir(maps_skipped);
  const ProcessResult r =
      run_in(dir.path(), QUORVAN_BINARY, run_with_printer("5\n2\n 27 15\n 27 51 19\nCODES.FIL"));
  // 51 is the character 3 and 19 is 0x13. These are the set-up bytes of printer 2, but here no
  // reset records follow them in the print file.
  EXPECT_EQ(read_bytes(dir / "CODES.FIL"), "\x1b\x0f\r\n\x1b" "3\x13\r\n");
  EXPECT_EQ(read_bytes(dir / "QUORVN.OUT"), "\x1b\x0f\r\n\x1b" "3\x13\r\n");
  EXPECT_FALSE(fs::exists(dir / "PRNSET.FIL"));
}

TEST(PrinterCodes, SetUpFileOfOneRecordEndsTheRun) {
  RunDirectory dir(maps_skipped);
  write_bytes(dir / "PRNSET.FIL", "\x1b\x0f\r\n");
  // Blank answers choose the existing file under its default name. The read for a second record
  // meets the end of the file, hence error -1 and status 255 instead of 1.
  const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, run_with_printer("5\n\n"));
  EXPECT_EQ(r.status, 255);
  EXPECT_TRUE(r.err.starts_with("run-time error -1 in INPUT1 (line ")) << r.err;
}

}  // namespace
}  // namespace quorvan::testing
