// The error report of a run that ends at a statement without an exit names
// the routine the statement belongs to, whichever helper of ours runs it:
// the built quorvan on scripted answers, ending at each prompt of the map
// loop and at records that a file refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/expected_console.h"
#include "tests/support/regex.h"
#include "tests/support/run_directory.h"

namespace quorvan::testing {
namespace {

namespace fs = std::filesystem;

TEST(ErrorReports, NameTheRoutineOfTheFailingStatement) {
  // Blank answers but the printer: 7 writes no set-up records, so that the
  // first record of the print file is the printed station map's.
  const std::string dialogue = "\n\n7\n" + std::string(11, '\n');
  // The BASE map, typed, not shown on the screen; its contour dialogue
  // follows.
  const std::string base_map = dialogue + typed_map_answers("", "", "n");
  // The contour dialogue taking its defaults, the difference map likewise.
  const std::string both_maps = base_map + "\n\n" + typed_map_answers("", "", "n") + "\n\n";
  struct Error {
    const char* number;
    const char* message;  // a regular expression
  };
  const Error eof{"-1", "end of file encountered"};
  const Error letter{"2519", "invalid character in real field"};
  const Error refused{"2022", ".*"};
  struct Case {
    const char* what;
    std::string answers;
    const char* refusing;  // a file of the run that lands on a full disk, if any
    const char* routine;
    Error error;
  };
  const Case cases[] = {
      {"end of input at the mid-point question", base_map, nullptr, "CINMIDP", eof},
      {"end of input at the mid-point", base_map + "y\n", nullptr, "CINMIDP", eof},
      {"a letter for the mid-point", base_map + "y\nabc\n", nullptr, "CINMIDP", letter},
      {"end of input at the interval question", base_map + "\n", nullptr, "CINMIDP", eof},
      {"end of input at the interval", base_map + "\ny\n", nullptr, "CINMIDP", eof},
      {"a letter for the interval", base_map + "\ny\nten\n", nullptr, "CINMIDP", letter},
      {"end of input after an aborted interval", base_map + "\ny\n99\n", nullptr, "CINMIDP",
       eof},
      {"end of input at the more-maps question", both_maps, nullptr, "QUORVAN", eof},
      {"end of input at the next-pass question", both_maps + "y\n", nullptr, "QUORVAN", eof},
      {"the data file refuses the map's title", base_map, "DISPLAY.OUT", "QUORVAN", refused},
      {"the print file refuses the printed map", base_map, "QUORVN.OUT", "PRINTMP", refused},
      {"the run log refuses the echo of the request", dialogue, "fort15", "QUORVAN", refused},
  };
  const bool full_disk = fs::exists("/dev/full");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    if (k.refusing != nullptr && !full_disk) continue;
    RunDirectory dir;
    if (k.refusing != nullptr) fs::create_symlink("/dev/full", dir / k.refusing);
    const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, k.answers);
    const std::string report = std::string("run-time error ") + k.error.number + " in " +
                               k.routine + " \\(line [0-9]+\\): " + k.error.message + "\n";
    EXPECT_TRUE(std::regex_match(r.err, std::regex(report))) << r.err;
    EXPECT_EQ(r.status, 255);
  }
}

}  // namespace
}  // namespace quorvan::testing
