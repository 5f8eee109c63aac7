// The run driver end to end: the built quorvan on scripted answers in a
// directory of its own, its console bytes, files, exit status and stderr.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "io/run_errors.h"
#include "tests/support/expected_console.h"
#include "tests/support/regex.h"
#include "tests/support/run_directory.h"

namespace quorvan::testing {
namespace {

namespace fs = std::filesystem;

std::string title40(std::string_view t) { return std::string(t) + blanks(40 - t.size()); }

// READ.DAT records of one map.
std::string map_records(std::string_view count, std::initializer_list<std::string_view> elements,
                        std::string_view title) {
  std::string out = std::string(count) + "\r\n";
  for (std::string_view e : elements) out += std::string(e) + "\r\n";
  return out + title40(title) + "\r\n";
}

const std::string printer1_codes = "\x1d  \x1b%9\x0b\r\n";
const std::string printer1_reset = "\x1e\r\n\x1b" "6\r\n";
const std::string job_completed = "Execution terminated :  JOB COMPLETED \n";

TEST(RunDriver, AllBlankFirstPass) {
  RunDirectory dir(maps_skipped);
  const std::string answers = blank_first_pass_answers() + typed_map_answers("", "") +
                              typed_map_answers("", "") + "\n";
  const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, answers);

  EXPECT_EQ(r.out, shown_then_stop(blank_first_pass_dialogue() + selected_years_question() +
                                   reading_input_data() +
                                   typed_map(" 1st", "   BASE   ", "(1930 30)") +
                                   typed_map(" 2nd", "DIFFERENCE") + more_maps_question() +
                                   output_file_list()));
  EXPECT_EQ(r.err, job_completed);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(read_bytes(dir / "QUORVN.OUT"), printer1_codes + printer1_reset);
  EXPECT_TRUE(fs::exists(dir / "DISPLAY.OUT"));
  EXPECT_EQ(read_bytes(dir / "DISPLAY.OUT"), "");
  EXPECT_EQ(read_bytes(dir / "READ.DAT"),
            map_records("  1", {"1930  30"}, "") + map_records("  1", {"1900  60"}, ""));
  EXPECT_FALSE(fs::exists(dir / "fort15"));
}

// "NO " with 3 maps, "NEP" with 2 (the second restarted once), "NEI": maps
// 1-3, 4-5 and 6-7, the last two read back from what the "NEP" pass wrote.
TEST(RunDriver, ThreePassesNumberTheirMapsOnAndShareTheSelectedYears) {
  RunDirectory dir(maps_skipped);
  const std::string answers =
      std::string(7, '\n') + "n\n3\n\n\n\n" +                    // first pass, 3 maps
      "2\n1930 30\n1961\nFIRST\n\n\n" + typed_map_answers("1950 10", "SECOND") +
      typed_map_answers("1800,5", "THIRD") + "y\n2\n" +          // then new periods
      "\nn\n2\n\n" + typed_map_answers("1700 20", "FOURTH") +
      "2\n1900 10\n1990 5\n" + typed_map_answers("1850 3", "FIFTH") +
      "y\n1\n" +                                                 // then new input data
      "\n\n\n\n\n\n" + "\n\n\n" + "\n\n\n" + "\n";
  const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, answers);

  const Lines first_pass =
      title_screen() + output_file_questions() + printer_question() + data_set_questions() +
      temperature_menu() + default_form_chosen() + difference_question() +
      map_count_question() + statistics_question() + t_value_question() +
      selected_years_question() + reading_input_data() +
      element_count_question(" 1st", "  AVERAGE ") + element_instructions() +
      element_question(" 1st", "(1930 30)") + element_question(" 2nd", "(1900 60)") +
      title_question() + save_question() + calculating() + screen_question() +
      typed_map(" 2nd", "  AVERAGE ") + typed_map(" 3rd", "  AVERAGE ") + more_maps_question() +
      next_pass_question();
  const Lines new_periods =
      temperature_menu() + default_form_chosen() + difference_question() +
      map_count_question() + t_value_question() + reading_input_data() +
      typed_map(" 4th", "  AVERAGE ") + element_count_question(" 5th", "  AVERAGE ") +
      element_instructions() + element_question(" 1st", "(1900 60)") +
      element_question(" 2nd", "(1900 60)") + typed_map(" 5th", "  AVERAGE ") +
      more_maps_question() + next_pass_question();
  const Lines new_input =
      data_set_questions() + temperature_menu() + default_form_chosen() +
      statistics_question() + t_value_question() + reading_input_data() +
      recorded_map(" 6th", "  AVERAGE ", "1700  20", title40("FOURTH")) + save_question() +
      calculating() + screen_question() +
      recorded_map(" 7th", "  AVERAGE ", "1850   3", title40("FIFTH")) + save_question() +
      calculating() + screen_question() + more_maps_question() + output_file_list();
  EXPECT_EQ(r.out, shown_then_stop(first_pass + new_periods + new_input));
  EXPECT_EQ(r.err, job_completed);
  EXPECT_EQ(r.status, 1);

  // The second pass wrote from the start; what the first wrote beyond it
  // stays.
  const std::string first = map_records("  2", {"1930  30", "1961   1"}, "FIRST") +
                            map_records("  1", {"1950  10"}, "SECOND") +
                            map_records("  1", {"1800   5"}, "THIRD");
  const std::string second =
      map_records("  1", {"1700  20"}, "FOURTH") + map_records("  1", {"1850   3"}, "FIFTH");
  EXPECT_EQ(read_bytes(dir / "READ.DAT"), second + first.substr(second.size()));
}

// A run that ends at the more-maps question leaves its run log: the
// separator of the pass, then per map the separator, its number and its
// elements; a pass without maps writes the pass's separator alone.
TEST(RunDriver, RunLogRecordsOfThePassAndOfEachMap) {
  const std::string separator = blanks(6) + std::string(120, '-') + "\r\n";
  struct Case {
    std::string maps;  // answers from the count of maps on
    std::string log;
  };
  // The form step's record comes first; the map's years lie outside the
  // data, so its skip record follows its elements.
  const std::string form = blanks(7) + "----DEFAULT MAPS REQUESTED? YES\r\n";
  const Case cases[] = {
      {"1\n\n\n\n2\n1930 30\n1961\n\n\n\n",
       form + separator + separator + blanks(16) + "MAP NUMBER -.    1\r\n" + blanks(6) +
           "   2 SUBPERIODS:   1930  30  1961   1  \r\n" +
           " *****ERROR DETECTED BY SUBROUTINE AVERAGE  1930 NOT BETWEEN  1602 AND  1699  MAP NO"
           "    1 SKIPPED \r\n"},
      {"-1\n\n\n\n", form + separator},
  };
  for (const Case& k : cases) {
    RunDirectory dir(maps_skipped);
    const ProcessResult r =
        run_in(dir.path(), QUORVAN_BINARY, std::string(7, '\n') + "n\n" + k.maps);
    EXPECT_EQ(r.status, 255) << k.maps;
    EXPECT_TRUE(r.out.ends_with(shown(more_maps_question()) + "\r\n")) << k.maps;
    // The records after the echo of the input files, which ends with the data records' format.
    const std::string log = read_bytes(dir / "fort15");
    const std::string echo_end = "(I4,16F6.2/(4X,16F6.2))" + blanks(57) + "\r\n";
    ASSERT_NE(log.find(echo_end), std::string::npos) << k.maps;
    EXPECT_EQ(log.substr(log.find(echo_end) + echo_end.size()), k.log) << k.maps;
  }
}

TEST(RunDriver, ExitStatusesAndErrorStream) {
  struct Case {
    const char* what;
    std::string answers;
    const char* read_dat;  // READ.DAT written before the run, if any
    const char* err;       // a regular expression
    int status;
    bool log_left;
  };
  const std::string blank_run = blank_first_pass_answers() + typed_map_answers("", "") +
                                typed_map_answers("", "") + "\n";
  const std::string reuse = std::string(13, '\n') + "y\n";
  const Case cases[] = {
      {"normal end", blank_run, nullptr, "Execution terminated :  JOB COMPLETED \n", 1, false},
      {"fatal stop", reuse, " 51\r\n", "Execution terminated : ERROR\n", 1, false},
      {"unreadable count of maps", std::string(7, '\n') + "n\nabc\n", nullptr,
       "run-time error 2514 in INPUT1 \\(line [0-9]+\\): invalid character in integer field\n",
       255, true},
      {"unreadable next-pass answer",
       std::string(7, '\n') + "n\n1\n\n\n\n" + typed_map_answers("", "") + "y\nx\n", nullptr,
       "run-time error 2514 in QUORVAN \\(line [0-9]+\\): invalid character in integer field\n",
       255, true},
      {"end of input at the first question", "", nullptr,
       "run-time error -1 in INPUT1 \\(line [0-9]+\\): end of file encountered\n", 255, false},
      {"end of input at the screen question", blank_first_pass_answers() + "\n\n\n\n", nullptr,
       "run-time error -1 in QUORVAN \\(line [0-9]+\\): end of file encountered\n", 255, true},
      {"selected years file ends before the map", reuse, "",
       "run-time error -1 in INPUT3 \\(line [0-9]+\\): end of file encountered\n", 255, true},
  };
  for (const Case& k : cases) {
    RunDirectory dir(maps_skipped);
    if (k.read_dat != nullptr) write_bytes(dir / "READ.DAT", k.read_dat);
    const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, k.answers);
    EXPECT_TRUE(std::regex_match(r.err, std::regex(k.err))) << k.what << ": " << r.err;
    EXPECT_EQ(r.status, k.status) << k.what;
    EXPECT_EQ(fs::exists(dir / "fort15"), k.log_left) << k.what;
  }
}

// The selected-years question: "Y" reads the recorded periods, any other
// answer types new ones into a file written from its start; "Y" without a
// file falls back to typing after a message and a pause.
TEST(RunDriver, SelectedYearsFileIsReusedOrWrittenAnew) {
  const std::string old = map_records("  1", {"1940   5"}, "OLD MAP") +
                          map_records("  1", {"1945   5"}, "SECOND OLD MAP");
  const std::string typed_read_dat = map_records("  1", {"1930  30"}, "");
  const Lines typed = reading_input_data() + typed_map(" 1st", "  AVERAGE ", "(1930 30)");
  const Lines reused = reading_input_data() +
                       recorded_map(" 1st", "  AVERAGE ", "1940   5", title40("OLD MAP")) +
                       save_question() + calculating() + screen_question();
  struct Case {
    const char* answer;
    bool file_before;
    bool reuse;
    bool pause;
    std::string read_dat;
  };
  const Case cases[] = {
      {"yes", true, true, false, old},
      {"Y", false, false, true, typed_read_dat},
      {"N", true, false, false, typed_read_dat},
      {"", true, false, false, typed_read_dat},
  };
  const Lines dialogue = title_screen() + output_file_questions() + printer_question() +
                         data_set_questions() + temperature_menu() + default_form_chosen() +
                         difference_question() + map_count_question() + statistics_question() +
                         t_value_question() + selected_years_question();
  for (const Case& k : cases) {
    RunDirectory dir(maps_skipped);
    if (k.file_before) write_bytes(dir / "READ.DAT", old);
    const std::string answers = std::string(7, '\n') + "n\n1\n\n\n" + k.answer + "\n" +
                                (k.pause ? "\n" : "") +
                                (k.reuse ? std::string("\n\n\n") : typed_map_answers("", "")) +
                                "\n";
    const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, answers);
    // The pause closes the open line first.
    const std::string fall_back = k.pause ? shown(no_selected_years_file()) + "\r\n" : "";
    EXPECT_EQ(r.out, shown(dialogue) + fall_back +
                         shown_then_stop((k.reuse ? reused : typed) + more_maps_question() +
                                         output_file_list()))
        << k.answer;
    EXPECT_EQ(r.err, (k.pause ? "Execution suspended : ENTER A RETURN TO CONTINUE\n" : "") +
                         job_completed)
        << k.answer;
    EXPECT_EQ(read_bytes(dir / "READ.DAT"), k.read_dat) << k.answer;
  }
}

// READ.DAT that can be opened neither as old nor as new (here a directory):
// after the fall-backs the run stops instead of alternating for ever.
TEST(RunDriver, UnusableSelectedYearsFileStopsAfterItsFallBacks) {
  for (const char* answer : {"", "Y"}) {
    RunDirectory dir(maps_skipped);
    fs::create_directory(dir / "READ.DAT");
    const ProcessResult r =
        run_in(dir.path(), QUORVAN_BINARY, std::string(13, '\n') + answer + "\n\n\n\n\n");
    EXPECT_TRUE(r.out.ends_with(shown(no_selected_years_file()) + "\r\n" +
                                shown({"", "    READ.DAT         CAN BE OPENED NEITHER AS AN OLD "
                                           "NOR AS A NEW FILE."}) +
                                "\r\n"))
        << answer;
    EXPECT_EQ(r.err,
              "Execution suspended : ENTER A RETURN TO CONTINUE\nExecution terminated : ERROR\n")
        << answer;
    EXPECT_EQ(r.status, 1) << answer;
    EXPECT_FALSE(fs::exists(dir / "fort15")) << answer;
  }
}

TEST(RunDriver, ScreenQuestionAsksAgainForAnyOtherLetter) {
  RunDirectory dir(maps_skipped);
  const std::string answers =
      std::string(7, '\n') + "n\n1\n\n\n\n" + typed_map_answers("", "", "X\n?\nn") + "\n";
  const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, answers);
  const std::string asked = shown(screen_question());
  std::size_t times = 0;
  for (std::size_t at = r.out.find(asked); at != std::string::npos; at = r.out.find(asked, at + 1))
    ++times;
  EXPECT_EQ(times, 3u);
  EXPECT_TRUE(r.out.ends_with(asked + shown_then_stop(more_maps_question() + output_file_list())));
  EXPECT_EQ(r.status, 1);
}

const std::string one_map_pass =
    std::string(7, '\n') + "n\n1\n\n\n\n" + typed_map_answers("", "");
// Answers of a following pass of one map, with new input data or new periods.
const std::string new_input_pass = std::string(6, '\n') + "\n\n\n" + "\n";
const std::string new_periods_pass = "\nn\n1\n\n" + typed_map_answers("", "") + "\n";

TEST(RunDriver, MoreMapsOnlyWithY) {
  struct Case {
    const char* answer;
    bool more;
  };
  const Case cases[] = {{"yes", true}, {"Y", true},  {"n", false},
                        {"N", false},  {"ok", false}, {"", false}};
  for (const Case& k : cases) {
    RunDirectory dir(maps_skipped);
    const std::string answers =
        one_map_pass + k.answer + "\n" + (k.more ? "1\n" + new_input_pass : "");
    const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, answers);
    const std::string asked = shown(more_maps_question());
    const std::string ended = asked + shown_then_stop(output_file_list());
    ASSERT_NE(r.out.find(asked), std::string::npos) << k.answer;
    EXPECT_EQ(r.out.find(asked) == r.out.size() - ended.size(), !k.more) << k.answer;
    EXPECT_EQ(r.out.find(asked + shown(next_pass_question())) != std::string::npos, k.more)
        << k.answer;
    EXPECT_EQ(r.status, 1) << k.answer;
  }
}

// Exactly 1, as the two columns read it, gives new input data (the dialogue
// from the season on, map 2 read back); anything else new periods (from the
// form menu on, map 2 typed).
TEST(RunDriver, NextPassAnswer) {
  struct Case {
    const char* answer;
    bool new_input;
  };
  const Case cases[] = {{"1", true},  {" 1", true},  {"01", true}, {"2", false},
                        {"0", false}, {"12", false}, {"", false}};
  for (const Case& k : cases) {
    RunDirectory dir(maps_skipped);
    const std::string answers = one_map_pass + "y\n" + k.answer + "\n" +
                                (k.new_input ? new_input_pass : new_periods_pass);
    const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, answers);
    const std::string asked = shown(more_maps_question() + next_pass_question());
    const std::size_t at = r.out.find(asked);
    ASSERT_NE(at, std::string::npos) << k.answer;
    const std::string next = shown(k.new_input ? data_set_questions() : temperature_menu());
    EXPECT_EQ(r.out.substr(at + asked.size(), next.size()), next) << k.answer;
    EXPECT_NE(r.out.find(k.new_input ? "\r\nThe number of element(s) in the  2nd map"
                                     : "\r\nEnter the number of element(s) in the  2nd map"),
              std::string::npos)
        << k.answer;
    EXPECT_EQ(r.status, 1) << k.answer;
  }
}

// Print and data files that cannot be opened: after the message and the
// pause the run goes on, and the first record for such a file ends it with
// the error report naming the file. Nothing is written in its place.
TEST(RunDriver, ARecordForAnOutputFileThatCouldNotBeOpenedEndsTheRun) {
  struct Case {
    const char* what;
    const char* map_file;
    const char* data_file;
    std::vector<const char*> directories;  // standing where the files would be
    const char* refused;                   // the file that the report names
    bool print_file_written;
  };
  const Case cases[] = {
      {"print file in no directory", "NODIR/MAP.OUT", "", {}, "NODIR/MAP.OUT", false},
      {"data file in no directory", "", "NODIR/DATA.OUT", {}, "NODIR/DATA.OUT", true},
      {"both under directories", "", "", {"QUORVN.OUT", "DISPLAY.OUT"}, "QUORVN.OUT", false},
      {"data file under a directory", "", "", {"DISPLAY.OUT"}, "DISPLAY.OUT", true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    RunDirectory dir;
    for (const char* d : k.directories) fs::create_directory(dir / d);
    // Both maps are made, so that each file gets records.
    const std::string answers = std::string(k.map_file) + "\n" + k.data_file + "\n\n" +
                                std::string(12, '\n') + typed_map_answers("", "", "n") +
                                typed_map_answers("", "", "n") + "\n";
    const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, answers);
    EXPECT_NE(r.out.find(shown(output_file_questions()) +
                         shown({"", "    ERROR OPENING OUTPUT FILES"}) + "\r\n" +
                         shown(printer_question())),
              std::string::npos);
    const std::regex report("Execution suspended : ENTER A RETURN TO CONTINUE\n"
                            "run-time error 2022 in [A-Za-z0-9_]+ \\(line [0-9]+\\): " +
                            std::string(error_message(ErrorNumber::file_refused)) + ": " +
                            k.refused + " \\(resolved to /.*/" + k.refused + "\\)\n");
    EXPECT_TRUE(std::regex_match(r.err, report)) << r.err;
    EXPECT_EQ(r.status, 255);
    EXPECT_FALSE(fs::exists(dir / "NODIR"));
    for (const char* d : k.directories) EXPECT_TRUE(fs::is_empty(dir / d)) << d;
    EXPECT_EQ(fs::is_regular_file(dir / "QUORVN.OUT"), k.print_file_written);
    EXPECT_FALSE(fs::is_regular_file(dir / "DISPLAY.OUT"));
    // The run log is left, as by every error report, where it was opened.
    EXPECT_EQ(fs::exists(dir / "fort15"), k.print_file_written);
    for (const char* fort : {"fort7", "fort16"}) EXPECT_FALSE(fs::exists(dir / fort));
  }
}

// A console record that cannot be written is a failed write like a file
// record's: the run ends with the report on the error stream, status 255,
// also when the error stream fails too. A reader that has gone is one such
// failure, not the end of the process by a signal.
TEST(RunDriver, AConsoleThatCannotBeWrittenEndsTheRunWithTheReport) {
  struct Case {
    const char* what;
    Stream out;
    Stream err;
    std::size_t out_limit;
  };
  const Case cases[] = {
      {"standard output closed", Stream::closed, Stream::collected, SIZE_MAX},
      {"standard output full", Stream::full, Stream::collected, SIZE_MAX},
      // The run writes about 5,000 bytes, more than these and the page the
      // pipe holds.
      {"reader gone after 500 bytes", Stream::collected, Stream::collected, 500},
      {"error stream full too", Stream::full, Stream::full, SIZE_MAX},
  };
  const std::regex report("run-time error 2022 in [A-Za-z0-9_]+ \\(line [0-9]+\\): " +
                          std::string(error_message(ErrorNumber::file_refused)) +
                          ": standard output\n");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    RunDirectory dir(maps_skipped);
    ProcessOptions options;
    options.out = k.out;
    options.err = k.err;
    options.out_limit = k.out_limit;
    const std::string answers = blank_first_pass_answers() + typed_map_answers("", "") +
                                typed_map_answers("", "") + "\n";
    const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, answers, options);
    EXPECT_EQ(r.status, 255);
    if (k.err == Stream::collected) {
      EXPECT_TRUE(std::regex_match(r.err, report)) << r.err;
    } else {
      EXPECT_EQ(r.err, "");
    }
    EXPECT_EQ(r.out.size(), k.out_limit == SIZE_MAX ? 0 : k.out_limit);
  }
}

// A closed error stream keeps its number: the files the run opens do not
// take it, so the pause text lands in none of them.
TEST(RunDriver, AClosedErrorStreamLeavesTheOutputFilesAsTheyAre) {
  // Recorded periods asked for where there are none: the pause.
  const std::string answers = std::string(13, '\n') + "Y\n\n" + typed_map_answers("", "") +
                              typed_map_answers("", "") + "\n";
  RunDirectory with_errors(maps_skipped), without(maps_skipped);
  ASSERT_EQ(run_in(with_errors.path(), QUORVAN_BINARY, answers).status, 1);
  ProcessOptions options;
  options.err = Stream::closed;
  const ProcessResult r = run_in(without.path(), QUORVAN_BINARY, answers, options);
  EXPECT_EQ(r.status, 1);
  for (const char* file : {"QUORVN.OUT", "DISPLAY.OUT", "READ.DAT"})
    EXPECT_EQ(read_bytes(without / file), read_bytes(with_errors / file)) << file;
}

}  // namespace
}  // namespace quorvan::testing
