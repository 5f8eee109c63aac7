/*
 * Checks the run log byte for byte by writing records through the log routines and reading fort15
 * back. The fixture opens the log as a scratch unit in a temporary directory before each test. The
 * file is read while the unit is still open, so a record has to be on disk as soon as it is
 * written.
 */
#include "mapper/files/run_log.h"

#include <gtest/gtest.h>

#include <string>

#include "io/run_errors.h"
#include "io/statements.h"
#include "io/units.h"
#include "mapper/unit_numbers.h"
#include "tests/support/memory_console.h"
#include "tests/support/temp_dir.h"

namespace quorvan {
namespace {

using testing::InDirectory;
using testing::read_bytes;
using testing::TempDir;

class RunLogTest : public ::testing::Test {
 protected:
  void SetUp() override { io::open(RUN_LOG, "", io::Status::scratch); }
  std::string log() const { return read_bytes(dir_ / "fort15"); }

  // Order matters: the directory exists before it is entered, and both come before the I/O
  // context, which is destroyed first.
  TempDir dir_;
  InDirectory in_{dir_.path()};
  testing::MemoryIo run_io_;
};

TEST_F(RunLogTest, DriverRecords) {
  MapElements e;
  e.NSUB = 2;
  e.YRSTART[0] = 1930;
  e.YRLEN[0] = 30;
  e.YRSTART[1] = 1961;
  e.YRLEN[1] = 1;
  log_separator();
  log_map_number(7);
  log_elements(e);
  log_end();
  EXPECT_EQ(log(), " " + std::string(5, ' ') + std::string(120, '-') + "\r\n" +
                       std::string(16, ' ') + "MAP NUMBER -.    7\r\n" +
                       // The 2X of the next repetition still follows the last item.
                       "         2 SUBPERIODS:   1930  30  1961   1  \r\n" +
                       " QUORVAN END********************\r\n");
}

TEST_F(RunLogTest, ElementsRecordSpillsAfterTenElements) {
  struct Case {
    int nsub;
    std::string second_record;
  };
  const Case cases[] = {
      // After the tenth item format control runs on into the 12X and the
      // first 2X of the next group.
      {10, std::string(14, ' ')},
      {11, std::string(12, ' ') + "  1911   1  "},
  };
  for (const auto& c : cases) {
    // Puts this row's records at the start of the file, where the search below looks.
    io::rewind(RUN_LOG);
    MapElements e;
    e.NSUB = c.nsub;
    for (int i = 0; i < c.nsub; ++i) {
      e.YRSTART[static_cast<std::size_t>(i)] = 1901 + i;
      e.YRLEN[static_cast<std::size_t>(i)] = 1;
    }
    log_elements(e);
    const std::string text = log();
    const auto first_end = text.find("\r\n");
    ASSERT_NE(first_end, std::string::npos);
    // Ten elements of ten characters each (2X and two fields of four) follow the 23 characters of
    // count and title, so the first record ends at 123 whether or not an eleventh element follows.
    EXPECT_EQ(first_end, 6u + 4 + 13 + 10u * 10) << c.nsub;
    EXPECT_EQ(text.substr(first_end + 2, c.second_record.size() + 2), c.second_record + "\r\n")
        << c.nsub;
  }
}

TEST_F(RunLogTest, FatalStopWritesItsLineAndStops) {
  try {
    // STOPJOB ends by throwing, so the log line has to be written before the throw.
    STOPJOB(PGMNAM, FixedText<10>("BASE MAP"), 99, RUN_LOG);
    FAIL() << "STOPJOB returned";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.text(), "ERROR");
  }
  EXPECT_EQ(log(), "0STOP QUORVAN   --BASE MAP    ERROR FLAG=    99\r\n");
  EXPECT_EQ(log().size(), 47u + 2);
}

}  // namespace
}  // namespace quorvan
