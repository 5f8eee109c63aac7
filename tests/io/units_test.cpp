/*
 * Checks how a unit table connects unit numbers to files and moves records through them. Tests
 * open a unit, put records through its sink or get them through its source, and compare the bytes
 * on disk after each step. A connected unit has one position, shared by reads and writes and set
 * back by a rewind. Failures of a transfer arrive as TransferError, while a failed open returns
 * its number. The last test goes through the open and close statements, which turn the same
 * failures into IoError or an error outcome.
 */
#include "io/units.h"

#include <gtest/gtest.h>

#include <optional>
#include <type_traits>
#include <vector>

#include "io/run_errors.h"
#include "tests/support/memory_console.h"
#include "tests/support/temp_dir.h"

namespace quorvan::io {
namespace {

namespace fs = std::filesystem;
using quorvan::testing::InDirectory;
using quorvan::testing::read_bytes;
using quorvan::testing::TempDir;
using quorvan::testing::write_bytes;

// A bare number is not a unit.
static_assert(!std::is_convertible_v<int, Unit>);
// The explicit wrapper has to be written for a statement's target too, so a plain integer cannot
// slip in as a unit there.
static_assert(!std::is_constructible_v<Target, int>);

class Units : public ::testing::Test {
 protected:
  // Looks the sink up anew for each record, so a unit that was closed or refused in between fails
  // here.
  void put(Unit unit, std::string_view record) { table.sink(unit).put(record, true); }

  // Each record read as "r:TEXT", up to the first "EOF" or "ERR:N", or
  // `limit` records.
  std::vector<std::string> read_all(Unit unit, int limit = 10) {
    // A failure while getting the source and one while getting the record both end the list as
    // "ERR:N". Records read before it are kept, and a later call goes on from the position
    // reached.
    std::vector<std::string> got;
    for (int i = 0; i < limit; ++i) {
      std::string record;
      try {
        if (table.source(unit).get(record) == RecordStatus::end_of_file) {
          got.push_back("EOF");
          break;
        }
        got.push_back("r:" + record);
      } catch (const TransferError& e) {
        got.push_back("ERR:" + std::to_string(number_value(e.number)));
        break;
      }
    }
    return got;
  }

  TempDir dir;
  // Makes the relative names in the tests land in the temporary directory; it needs that
  // directory's path, so it is declared after it.
  InDirectory here{dir.path()};
  UnitTable table;
};

TEST_F(Units, OpenChecksStatusAndName) {
  fs::create_directory("SUBDIR");
  write_bytes("EXISTS.DAT", "keep\r\n");
  const std::string here = fs::current_path().string();
  struct Case {
    Status status;
    std::string_view name;
    std::optional<ErrorNumber> error;
    std::string file;  // what a failure names: as typed, then as found
  };
  // Trailing blanks are dropped, a drive prefix is ignored and backslashes separate directories.
  // Each part is matched to an existing entry regardless of case, and a part with no match stays
  // as typed: "SubDir\none.dat" becomes SUBDIR/none.dat. A directory does not count as an old
  // file, yet its name is taken for a new one.
  const Case cases[] = {
      {Status::old_file, "", ErrorNumber::open_old_no_name, ""},
      {Status::old_file, "          ", ErrorNumber::open_old_no_name, ""},
      {Status::old_file, "missing.dat", ErrorNumber::open_old_missing,
       "missing.dat (resolved to " + here + "/missing.dat)"},
      {Status::old_file, "subdir", ErrorNumber::open_old_missing,
       "subdir (resolved to " + here + "/SUBDIR)"},
      {Status::old_file, "q:.\\SubDir\\none.dat ", ErrorNumber::open_old_missing,
       "q:.\\SubDir\\none.dat (resolved to " + here + "/SUBDIR/none.dat)"},
      {Status::old_file, "exists.dat     ", std::nullopt, ""},
      {Status::new_file, "   ", ErrorNumber::open_new_no_name, ""},
      {Status::new_file, "Exists.Dat", ErrorNumber::open_new_exists,
       "Exists.Dat (resolved to " + here + "/EXISTS.DAT)"},
      {Status::new_file, "SubDir", ErrorNumber::open_new_exists,
       "SubDir (resolved to " + here + "/SUBDIR)"},
      {Status::new_file, "fresh.dat", std::nullopt, ""},
      {Status::scratch, "LOG", ErrorNumber::open_scratch_named,
       "LOG (resolved to " + here + "/LOG)"},
      {Status::scratch, "    ", std::nullopt, ""},
  };
  for (const Case& k : cases) {
    // Starts with text so that the check also shows a successful open, or one with a blank name,
    // clearing it.
    std::string file = "unchanged";
    EXPECT_EQ(table.open(Unit{9}, k.name, k.status, &file), k.error) << k.name;
    EXPECT_EQ(file, k.file) << k.name;
    // A failed open leaves the unit unconnected.
    if (k.error) {
      // This holds even when the case before connected the unit: the blank new name follows a
      // successful open of exists.dat, and that connection is gone too.
      EXPECT_THROW(table.sink(Unit{9}), TransferError) << k.name;
    }
  }
  // The successful open of this file as old wrote nothing, so its contents must still be there.
  EXPECT_EQ(read_bytes("EXISTS.DAT"), "keep\r\n");
}

TEST_F(Units, NewCreatesTheNameAsTypedAtOnce) {
  ASSERT_EQ(table.open(Unit{7}, "Quorvn.Out     ", Status::new_file), std::nullopt);
  EXPECT_TRUE(fs::exists("Quorvn.Out"));
  // The file exists, empty, before any record is put, and its name keeps the case it was typed in.
  EXPECT_EQ(read_bytes("Quorvn.Out"), "");
}

TEST_F(Units, OldIsEmptiedByItsFirstWriteInTheExistingFile) {
  write_bytes("PRINT.OUT", "old 1\r\nold 2\r\nold 3\r\n");
  ASSERT_EQ(table.open(Unit{7}, "print.out", Status::old_file), std::nullopt);
  // A rewind before any transfer neither empties the file nor counts as the first transfer; the
  // write that follows still does the emptying.
  table.rewind(Unit{7});
  EXPECT_EQ(read_bytes("PRINT.OUT"), "old 1\r\nold 2\r\nold 3\r\n");
  put(Unit{7}, "NEW ");
  // In the file as soon as it is written, and no second file made.
  EXPECT_EQ(read_bytes("PRINT.OUT"), "NEW \r\n");
  EXPECT_FALSE(fs::exists("print.out"));
}

TEST_F(Units, ReadsAndWritesShareOnePosition) {
  write_bytes("READ.DAT", "a\r\nb\r\nc\r\n");
  ASSERT_EQ(table.open(Unit{3}, "READ.DAT", Status::old_file), std::nullopt);
  // A read comes first here, so the later write does not empty the file. It lands at byte 3, just
  // behind "a", and replaces the three bytes of "b" and its line end, leaving "c" as the next
  // record.
  EXPECT_EQ(read_all(Unit{3}, 1), std::vector<std::string>{"r:a"});
  put(Unit{3}, "X");
  EXPECT_EQ(read_bytes("READ.DAT"), "a\r\nX\r\nc\r\n");
  EXPECT_EQ(read_all(Unit{3}), (std::vector<std::string>{"r:c", "EOF"}));
}

TEST_F(Units, RewindNeverShortensTheFile) {
  ASSERT_EQ(table.open(Unit{3}, "READ.DAT", Status::new_file), std::nullopt);
  for (auto r : {"one", "two", "three"}) put(Unit{3}, r);
  table.rewind(Unit{3});
  // Overwrites the first five bytes only. The new record is as long as the old one, so the records
  // after it keep their boundaries.
  put(Unit{3}, "ONE");
  EXPECT_EQ(read_bytes("READ.DAT"), "ONE\r\ntwo\r\nthree\r\n");
  EXPECT_EQ(read_all(Unit{3}), (std::vector<std::string>{"r:two", "r:three", "EOF"}));
  table.rewind(Unit{3});
  EXPECT_EQ(read_all(Unit{3}, 1), std::vector<std::string>{"r:ONE"});
}

TEST_F(Units, UnterminatedRecordHasNoLineEnd) {
  ASSERT_EQ(table.open(Unit{16}, "DISPLAY.OUT", Status::new_file), std::nullopt);
  // With false no line end is added, so the next record continues on the same line.
  table.sink(Unit{16}).put("AB", false);
  put(Unit{16}, "CD");
  put(Unit{16}, "");
  EXPECT_EQ(read_bytes("DISPLAY.OUT"), "ABCD\r\n\r\n");
}

TEST_F(Units, CutsRecordsAtCarriageReturnLineFeed) {
  const std::string a1000(1000, 'a');
  struct Case {
    std::string bytes;
    std::vector<std::string> got;
    std::vector<std::string> then;  // read after the first stop
  };
  // Only the pair of carriage return and line feed ends a record; either one alone is data. A 0x1A
  // byte at the start of a record ends the file. The longest record is 1024 characters, and a file
  // that stops inside a record gives 3023 however long the piece is. In the last case four records
  // of 1002 bytes and 87 letters make 4095, so the carriage return is byte 4096 and its line feed
  // the next one.
  const std::vector<Case> cases = {
      {"", {"EOF"}, {"EOF"}},
      {"abc\r\n\r\nx\ry\nz \r\n", {"r:abc", "r:", "r:x\ry\nz ", "EOF"}, {"EOF"}},
      {"abc\r\n\x1amore\r\n", {"r:abc", "EOF"}, {"EOF"}},
      {"\x1a\r\nabc\r\n", {"EOF"}, {"EOF"}},
      {"abc\r\nno end", {"r:abc", "ERR:3023"}, {"ERR:3023"}},
      {"abc\r", {"ERR:3023"}, {"ERR:3023"}},
      {std::string(1024, 'a') + "\r\n", {"r:" + std::string(1024, 'a'), "EOF"}, {"EOF"}},
      // The record too long is passed over.
      {std::string(1025, 'a') + "\r\nok\r\n", {"ERR:3024"}, {"r:ok", "EOF"}},
      {std::string(5000, 'a'), {"ERR:3023"}, {"ERR:3023"}},
      // A line end split across the file's read chunks.
      {a1000 + "\r\n" + a1000 + "\r\n" + a1000 + "\r\n" + a1000 + "\r\n" + std::string(87, 'b') +
           "\r\nc\r\n",
       {"r:" + a1000, "r:" + a1000, "r:" + a1000, "r:" + a1000, "r:" + std::string(87, 'b'), "r:c",
        "EOF"},
       {"EOF"}},
  };
  for (const Case& k : cases) {
    write_bytes("IN.DAT", k.bytes);
    // The unit is still connected to the previous case's file; opening it again drops that
    // connection and starts at the first byte.
    ASSERT_EQ(table.open(Unit{9}, "IN.DAT", Status::old_file), std::nullopt);
    EXPECT_EQ(read_all(Unit{9}), k.got) << k.bytes.substr(0, 20);
    EXPECT_EQ(read_all(Unit{9}), k.then) << k.bytes.substr(0, 20);
  }
}

TEST_F(Units, AWriteAfterEndOfFileGoesThere) {
  write_bytes("IN.DAT", "a\r\n\x1a");
  ASSERT_EQ(table.open(Unit{9}, "IN.DAT", Status::old_file), std::nullopt);
  EXPECT_EQ(read_all(Unit{9}), (std::vector<std::string>{"r:a", "EOF"}));
  // The position at the end of file is that of the 0x1A byte, offset 3, so the new record
  // overwrites the marker instead of following it.
  put(Unit{9}, "b");
  EXPECT_EQ(read_bytes("IN.DAT"), "a\r\nb\r\n");
}

TEST_F(Units, ScratchIsFortAndUnitNumberDeletedAtClose) {
  write_bytes("fort15", "left by an earlier run\r\n");
  ASSERT_EQ(table.open(Unit{15}, "", Status::scratch), std::nullopt);
  // A leftover file of the same name is no error for a scratch unit; it is emptied at the open.
  EXPECT_EQ(read_bytes("fort15"), "");
  put(Unit{15}, "LOG");
  EXPECT_EQ(read_bytes("fort15"), "LOG\r\n");
  table.close(Unit{15});
  EXPECT_FALSE(fs::exists("fort15"));

  // Reopening a unit disconnects its old file first.
  ASSERT_EQ(table.open(Unit{15}, "", Status::scratch), std::nullopt);
  write_bytes("OTHER.DAT", "x\r\n");
  ASSERT_EQ(table.open(Unit{15}, "other.dat", Status::old_file), std::nullopt);
  EXPECT_FALSE(fs::exists("fort15"));
  EXPECT_EQ(read_all(Unit{15}, 1), std::vector<std::string>{"r:x"});

  ASSERT_EQ(table.open(Unit{14}, "", Status::scratch), std::nullopt);
  // Unit 15 is connected to a named file by now and unit 14 to a scratch file, so only fort14 may
  // disappear.
  table.close_all();
  EXPECT_FALSE(fs::exists("fort14"));
  EXPECT_TRUE(fs::exists("OTHER.DAT"));
}

TEST_F(Units, TransferNeedsAConnectedUnit) {
  // Gives the number of the error thrown, or nothing when the call succeeds, so a missing error
  // shows up as a failed comparison.
  const auto number = [&](auto transfer) -> std::optional<ErrorNumber> {
    try {
      transfer();
    } catch (const TransferError& e) {
      return e.number;
    }
    return std::nullopt;
  };
  EXPECT_EQ(number([&] { table.sink(Unit{8}); }), ErrorNumber::unit_not_connected);
  EXPECT_EQ(number([&] { table.source(Unit{8}); }), ErrorNumber::unit_not_connected);
  // Rewinding or closing a unit with no file is no error; an exception here would fail the test.
  table.rewind(Unit{8});
  table.close(Unit{8});

  ASSERT_EQ(table.open(Unit{8}, "A.DAT", Status::new_file), std::nullopt);
  table.close(Unit{8});
  EXPECT_EQ(number([&] { table.sink(Unit{8}); }), ErrorNumber::unit_not_connected);

  // An "OLD" file removed before the first read: its opening fails then,
  // and says which file.
  write_bytes("GONE.DAT", "x\r\n");
  ASSERT_EQ(table.open(Unit{8}, "gone.dat", Status::old_file), std::nullopt);
  fs::remove("GONE.DAT");
  try {
    table.source(Unit{8});
    ADD_FAILURE() << "no error";
  } catch (const TransferError& e) {
    EXPECT_EQ(e.number, ErrorNumber::open_old_missing);
    // With the file gone there is no GONE.DAT left to match, so the path in the message must be
    // the one found at the open.
    EXPECT_EQ(e.detail, "gone.dat (resolved to " + fs::current_path().string() + "/GONE.DAT)");
  }
}

TEST_F(Units, ARefusedUnitFailsItsTransfersNamingItsFileUntilOpenedAgain) {
  const auto failure = [&](auto transfer) -> std::string {
    try {
      transfer();
    } catch (const TransferError& e) {
      return std::to_string(number_value(e.number)) + " " + e.detail;
    }
    return "ok";
  };
  const auto refused = [](const char* name) {
    return "2022 " + std::string(name) + " (resolved to " + fs::current_path().string() + "/" +
           name + ")";
  };
  // Refusing creates no file. The name loses its trailing blanks, and a blank name stands for the
  // scratch name, fort15.
  table.refuse(Unit{7}, "MAP.OUT        ");
  table.refuse(Unit{15}, "   ");
  EXPECT_EQ(failure([&] { put(Unit{7}, "lost"); }), refused("MAP.OUT"));
  EXPECT_EQ(failure([&] { table.source(Unit{7}); }), refused("MAP.OUT"));
  EXPECT_EQ(failure([&] { put(Unit{15}, "lost"); }), refused("fort15"));
  EXPECT_TRUE(fs::is_empty(dir.path()));
  ASSERT_EQ(table.open(Unit{7}, "MAP.OUT", Status::new_file), std::nullopt);
  put(Unit{7}, "kept");
  EXPECT_EQ(read_bytes("MAP.OUT"), "kept\r\n");
  // Refusing a connected unit cuts it off from its file, but what was already written stays.
  table.refuse(Unit{7}, "MAP.OUT");
  EXPECT_EQ(failure([&] { put(Unit{7}, "lost"); }), refused("MAP.OUT"));
  EXPECT_EQ(read_bytes("MAP.OUT"), "kept\r\n");
  table.close(Unit{7});
  // Closing drops the refusal along with the file name, so the unit fails as merely unconnected,
  // with nothing after the number.
  EXPECT_EQ(failure([&] { table.sink(Unit{7}); }), "2021 ");
}

TEST_F(Units, TwoUnitsOnOneFileSeeEachOthersRecords) {
  ASSERT_EQ(table.open(Unit{18}, "QUOREF.DAT", Status::new_file), std::nullopt);
  ASSERT_EQ(table.open(Unit{17}, "QUOREF.DAT", Status::old_file), std::nullopt);
  put(Unit{18}, "first");
  EXPECT_EQ(read_all(Unit{17}), (std::vector<std::string>{"r:first", "EOF"}));
  put(Unit{18}, "second");
  // Each unit keeps its own position in the shared file, and having met the end once does not stop
  // unit 17 from finding a record added later.
  EXPECT_EQ(read_all(Unit{17}), (std::vector<std::string>{"r:second", "EOF"}));
}

TEST_F(Units, OpenStatementThrowsOrTakesItsErrorExit) {
  const quorvan::testing::MemoryIo run_io;
  const std::string none = "NONE.DAT (resolved to " + fs::current_path().string() + "/NONE.DAT)";
  try {
    io::open(Unit{9}, "NONE.DAT", Status::old_file);
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.number(), ErrorNumber::open_old_missing);
    EXPECT_EQ(e.message(), "file not found (status OLD): " + none);
  }
  std::string message;
  EXPECT_EQ(io::open(err_exit, Unit{9}, "NONE.DAT", Status::old_file, message), Outcome::error);
  EXPECT_EQ(message, "file not found (status OLD): " + none);
  EXPECT_EQ(io::open(err_exit, Unit{9}, "NONE.DAT", Status::old_file), Outcome::error);
  EXPECT_EQ(io::open(err_exit, Unit{9}, "NONE.DAT", Status::new_file), Outcome::ok);
  // Reaches the same table that the open statement used, so the record goes to the file just
  // created.
  unit_sink(Unit{9}).put("R", true);
  io::close(Unit{9});
  EXPECT_EQ(read_bytes("NONE.DAT"), "R\r\n");
}

}  // namespace
}  // namespace quorvan::io
