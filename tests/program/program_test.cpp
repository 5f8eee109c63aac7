// The two programs: the six texts in which quorvan87 differs from
// quorvan, and the runs that end before the title screen.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/expected_console.h"
#include "tests/support/regex.h"
#include "tests/support/run_directory.h"

namespace quorvan::testing {
namespace {

namespace fs = std::filesystem;

// A first pass that asks for recorded periods where there are none, types
// two maps, then a pass with new input data that reads them back and
// retitles the first.
TEST(Programs, WordingsOfEachProgram) {
  struct Case {
    const char* program;
    Wording wording;
  };
  for (const Case& k : {Case{QUORVAN_BINARY, Wording::quorvan},
                        Case{QUORVAN87_BINARY, Wording::quorvan87}}) {
    RunDirectory dir(maps_skipped);
    const std::string answers = std::string(13, '\n') + "Y\n\n" + typed_map_answers("", "A") +
                                typed_map_answers("", "B") + "y\n1\n" + std::string(6, '\n') +
                                "y\nNEW TITLE\n\n\n" + "\n\n\n" + "\n";
    const ProcessResult r = run_in(dir.path(), k.program, answers);
    const Wording w = k.wording;
    const std::string a = "A" + blanks(39);
    const std::string b = "B" + blanks(39);
    const std::string expected =
        shown(blank_first_pass_dialogue() + selected_years_question(w) +
              no_selected_years_file(w)) +
        "\r\n" +
        shown_then_stop(
            reading_input_data() + typed_map(" 1st", "   BASE   ", "(1930 30)", w) +
            typed_map(" 2nd", "DIFFERENCE", "(1900 60)", w) + more_maps_question() +
            next_pass_question() + data_set_questions() + temperature_menu() +
            default_form_chosen() + statistics_question() + t_value_question() +
            reading_input_data() + recorded_map(" 3rd", "   BASE   ", "1930  30", a, w) +
            retitle_question(w) + save_question() + calculating() + screen_question() +
            recorded_map(" 4th", "DIFFERENCE", "1900  60", b, w) + save_question() +
            calculating() + screen_question() + more_maps_question() + output_file_list());
    EXPECT_EQ(r.out, expected) << k.program;
    EXPECT_EQ(r.err,
              "Execution suspended : ENTER A RETURN TO CONTINUE\n"
              "Execution terminated :  JOB COMPLETED \n")
        << k.program;
    EXPECT_EQ(r.status, 1) << k.program;
  }
}

// Runs that end before the first prompt: either program without its map
// layout file. (quorvan87 without a coprocessor: tests/mapper/program_test.)
TEST(Programs, StopsBeforeTheTitleScreen) {
  struct Case {
    const char* what;
    const char* program;
    const char* err;  // a regular expression
  };
  const Case cases[] = {
      {"no TAPE71.DAT", QUORVAN_BINARY,
       "run-time error 2015 in QUORVAN \\(line [0-9]+\\): file not found \\(status OLD\\): "
       "TAPE71.DAT \\(resolved to /.*/TAPE71.DAT\\)\n"},
      {"quorvan87, no TAPE71.DAT", QUORVAN87_BINARY,
       "run-time error 2015 in QUORVAN \\(line [0-9]+\\): file not found \\(status OLD\\): "
       "TAPE71.DAT \\(resolved to /.*/TAPE71.DAT\\)\n"},
  };
  for (const Case& k : cases) {
    RunDirectory dir;
    fs::remove(dir / "TAPE71.DAT");
    const std::size_t files_before = file_count(dir.path());
    const ProcessResult r = run_in(dir.path(), k.program, "\n");
    EXPECT_EQ(r.out, "") << k.what;
    EXPECT_TRUE(std::regex_match(r.err, std::regex(k.err))) << k.what << ": " << r.err;
    EXPECT_EQ(r.status, 255) << k.what;
    EXPECT_EQ(file_count(dir.path()), files_before) << k.what;
  }
}

// The README's main command answers the dialogue from data/demo.answers:
// they must carry a run on the bundled data to its normal end.
TEST(Programs, DemoAnswersCompleteARunOnTheSampleData) {
  TempDir dir;
  const fs::path data = fs::path(QUORVAN_SOURCE_DIR) / "data";
  fs::copy_file(data / "TAPE71.DAT", dir / "TAPE71.DAT");
  fs::copy_file(data / "station.lst", dir / "station.lst");
  fs::copy_file(data / "statmask.bmp", dir / "statmask.bmp");
  ProcessOptions options;
  options.env.emplace("QUORVAN_DRIVE_C", data.string());
  options.env.emplace("QUORVAN_SCREEN", "png:screens");
  const ProcessResult r =
      run_in(dir.path(), QUORVAN_BINARY, read_bytes(data / "demo.answers"), options);
  EXPECT_EQ(r.err, "Execution terminated :  JOB COMPLETED \n");
  EXPECT_TRUE(r.out.ends_with(shown_then_stop(more_maps_question() + output_file_list())));
  EXPECT_EQ(read_bytes(dir / "READ.DAT"),
            "  1\r\n1780  20\r\nWARM YEARS 1780-1799                    \r\n"
            "  1\r\n1934   1\r\nTHE SINGLE YEAR 1934                    \r\n");
  // An averaged map with its t-value map, then a single-year map.
  const std::string print = read_bytes(dir / "QUORVN.OUT");
  EXPECT_NE(print.find("WARM YEARS 1780-1799                      AVERAGED"), std::string::npos);
  EXPECT_NE(print.find("SIGNIFICANT STATNS "), std::string::npos);
  EXPECT_NE(print.find("THE SINGLE YEAR 1934"), std::string::npos);
  // Both maps are shown, each as a station-value map and a contour map.
  EXPECT_TRUE(fs::exists(dir / "screens" / "screen-0004.png"));
  EXPECT_FALSE(fs::exists(dir / "screens" / "screen-0005.png"));
}

TEST(Programs, UnknownScreenSettingIsRefusedAtStart) {
  RunDirectory dir;
  ProcessOptions options;
  options.env["QUORVAN_SCREEN"] = "paper";
  options.cwd = dir.path();
  const ProcessResult r = run_process(QUORVAN_BINARY, {}, "\n", options);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("QUORVAN_SCREEN"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace quorvan::testing
