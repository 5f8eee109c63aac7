// The two programs: the six texts in which quorvan87 differs from
// quorvan, and quorvan87's stop on a machine without a coprocessor.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/support/expected_console.h"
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
    RunDirectory dir;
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

// Without a coprocessor quorvan87 stops before anything else: no prompt,
// no file; quorvan runs as ever.
TEST(Programs, NoCoprocessor) {
  RunDirectory dir;
  const ProcessResult stopped = run_in(dir.path(), NO_COPROCESSOR_PROBE, "\n");
  EXPECT_EQ(stopped.out, "");
  EXPECT_TRUE(std::regex_match(
      stopped.err, std::regex("run-time error 4001 in QUORVAN \\(line [0-9]+\\): floating-point "
                              "coprocessor not present\n")))
      << stopped.err;
  EXPECT_EQ(stopped.status, 255);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 5u);  // TAPE71.DAT and the four input files

  ProcessOptions options;
  options.cwd = dir.path();
  options.env.emplace("QUORVAN_SCREEN", "none");
  const ProcessResult emulating = run_process(NO_COPROCESSOR_PROBE, {"emulating"}, "", options);
  EXPECT_TRUE(emulating.out.starts_with(shown(title_screen()))) << emulating.out;
  EXPECT_EQ(emulating.status, 255);  // the end of the input at the first question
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
