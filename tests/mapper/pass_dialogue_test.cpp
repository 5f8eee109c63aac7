// The pass dialogue: the settings it hands back, run inside the test, and
// its console flows, run in the built program.
#include "mapper/dialogue/pass_dialogue.h"

#include <gtest/gtest.h>

#include <string>

#include "io/run_errors.h"
#include "io/statements.h"
#include "mapper/unit_numbers.h"
#include "tests/support/expected_console.h"
#include "tests/support/in_process_dialogue.h"
#include "tests/support/regex.h"

namespace quorvan {
namespace {

namespace fs = std::filesystem;
using testing::InProcessDialogue;
using testing::operator+;
using testing::Lines;
using testing::ProcessResult;
using testing::run_in;
using testing::RunDirectory;
using testing::shown;
using testing::write_bytes;

// A flag as one letter: Y "YES", N "NO ", . never set.
char letter(Flag f) {
  if (f == Flag::yes) return 'Y';
  if (f == Flag::no) return 'N';
  return f == Flag::unset ? '.' : '?';
}

// DEFAULT, NORM, DEPART, NONDPT, PRCNT, METRIC.
std::string form_flags(const PassSettings& s) {
  return {letter(s.DEFAULT), letter(s.NORM),  letter(s.DEPART),
          letter(s.NONDPT),  letter(s.PRCNT), letter(s.METRIC)};
}

// A later pass with new periods, which starts at the form menu.
PassSettings new_periods_pass(const char* CLIVAR = "T") {
  PassSettings s;
  s.RUNMODE = RunMode::new_periods;
  s.CLIVAR = CLIVAR;
  return s;
}

TEST(PassDialogue, BlankFirstPassSettings) {
  struct Case {
    const char* variable;
    int grid;
    const char* form;
  };
  for (const Case& k : {Case{"", 77, "Y....Y"}, Case{"R", 96, "Y...YY"}}) {
    InProcessDialogue d;
    if (std::string_view(k.variable) == "R") testing::write_data_set(d.dir().path(), 'R', "AN", "ANNUAL");
    PassSettings s;
    DialogueMemory memory;
    d.run(std::string(4, '\n') + k.variable + std::string(9, '\n'), [&] { INPUT1(s, memory); });
    EXPECT_EQ(s.MAPFIL, "QUORVN.OUT");
    EXPECT_EQ(s.DATFIL, "DISPLAY.OUT");
    EXPECT_EQ(s.IPRINT, Printer::okidata);
    EXPECT_EQ(s.SEASON, "ANNUAL");
    EXPECT_EQ(s.CLIVAR, std::string_view(k.variable).empty() ? "T" : k.variable);
    EXPECT_EQ(s.GRID, k.grid);
    EXPECT_EQ(form_flags(s), k.form);
    EXPECT_EQ(s.DIFFLG, Flag::yes);
    for (const Flag* f : {&s.RBASMAP, &s.MAPBASE, &s.MAPORIG, &s.MAPSTATS, &s.MAPTVAL})
      EXPECT_EQ(*f, Flag::no);
    EXPECT_EQ(s.NMAPS, 2);
    EXPECT_EQ(memory.NMAPSV, 2);
    EXPECT_TRUE(fs::exists(d.dir() / "QUORVN.OUT"));
    EXPECT_TRUE(fs::exists(d.dir() / "DISPLAY.OUT"));
    EXPECT_TRUE(fs::exists(d.dir() / "fort15"));
  }
}

// Every letter works for both variables; an unlisted one shows the menu
// again.
TEST(PassDialogue, FormMenuLetters) {
  struct Case {
    const char* variable;
    const char* answers;
    const char* flags;  // as form_flags
    const char* line;   // the confirmation line
  };
  const Case cases[] = {
      {"T", " ", "Y....Y", "    The default (Metric) was chosen."},
      {"T", "n", "NY....", "    Normalized values will be calculated."},
      {"T", "U", "N..Y.N", "    Untransformed values in inches will be plotted."},
      {"R", "x", "N..Y.Y", "    Untransformed values in mm will be plotted."},
      {"R", "", "Y...YY", "    Percent of calibrated mean will be plotted."},
      {"T", "p", "Y...YY", "    Percent of calibrated mean will be plotted."},
      {"R", "I", "N.Y..N", "    Departures from the mean will be plotted in inches."},
      {"T", "m", "N.Y..Y", "    Departures from the mean will be plotted in mm."},
      {"R", "c", "Y....Y", "    Departures from the mean will be plotted in degrees C."},
      {"R", "F", "N.Y..N", "    Departures from the mean will be plotted in degrees F."},
      {"T", "Z\nn", "NY....", "    Normalized values will be calculated."},
  };
  for (const Case& k : cases) {
    InProcessDialogue d;
    PassSettings s = new_periods_pass(k.variable);
    DialogueMemory memory;
    const std::string out =
        d.run(std::string(k.answers) + "\nn\n\n\n", [&] { INPUT1(s, memory); });
    EXPECT_EQ(form_flags(s), k.flags) << k.answers;
    const Lines menu =
        s.CLIVAR == "T" ? testing::temperature_menu() : testing::precipitation_menu();
    const Lines menus = std::string_view(k.answers).starts_with("Z") ? menu + menu : menu;
    EXPECT_TRUE(out.starts_with(shown(menus + Lines{k.line} + testing::difference_question())))
        << k.answers;
  }
}

// The map-kind questions of a pass with new periods: the number of maps,
// one more than asked for a difference pass without a saved BASE file.
TEST(PassDialogue, MapKindAndCount) {
  struct Case {
    const char* answers;  // from the difference question to the count
    int nmaps;
    const char* flags;    // DIFFLG, RBASMAP, MAPBASE, MAPORIG
    int rbasunit;
    std::size_t name_prompts;  // a name that cannot be opened is asked again
  };
  const Case cases[] = {
      {"\nn\n\n3\n", 4, "YNNN", 0, 0},
      {"y\ny\n\ny\ny\n3\n", 3, "YYYY", 17, 1},
      {"Y\nY\nmissing.dat\n\n\n\n\n", 1, "YYNN", 17, 2},
      {"\n\n\n\n", 2, "YNNN", 0, 0},
      {"n\n\n", 2, "NNNN", 0, 0},
      {"x\n5\n", 5, "NNNN", 0, 0},
  };
  for (const Case& k : cases) {
    InProcessDialogue d;
    write_bytes(d.dir() / "QUOREF.DAT", " BASE\r\n");
    PassSettings s = new_periods_pass();
    DialogueMemory memory;
    const std::string out = d.run(std::string("\n") + k.answers + "\n", [&] { INPUT1(s, memory); });
    EXPECT_EQ(s.NMAPS, k.nmaps) << k.answers;
    EXPECT_EQ(memory.NMAPSV, k.nmaps) << k.answers;
    EXPECT_EQ(std::string({letter(s.DIFFLG), letter(s.RBASMAP), letter(s.MAPBASE),
                           letter(s.MAPORIG)}),
              k.flags)
        << k.answers;
    EXPECT_EQ(s.RBASUNIT.number(), k.rbasunit) << k.answers;
    if (k.rbasunit == 17) {
      EXPECT_EQ(s.BASFIL, "QUOREF.DAT");
      EXPECT_EQ(s.bases.NSAVFIL, 1);
      EXPECT_EQ(s.bases.SAVFIL[0], "QUOREF.DAT");
      FixedText<5> first;
      d.run("", [&] { io::read(base_file_unit(1), "(A5)", first); });
      EXPECT_EQ(first, " BASE");
    }
    const std::string prompt = "\r\nEnter the local file name.  (QUOREF.DAT) ";
    std::size_t times = 0;
    for (auto at = out.find(prompt); at != std::string::npos; at = out.find(prompt, at + 1))
      ++times;
    EXPECT_EQ(times, k.name_prompts) << k.answers;
  }
}

TEST(PassDialogue, UnreadableCountWithoutDifferencesEndsTheRun) {
  InProcessDialogue d;
  PassSettings s = new_periods_pass();
  DialogueMemory memory;
  try {
    d.run("\nn\nabc\n", [&] { INPUT1(s, memory); });
    FAIL() << "the dialogue went on";
  } catch (const IoError& e) {
    EXPECT_EQ(e.number(), ErrorNumber::bad_integer_char);
    EXPECT_EQ(e.routine(), "INPUT1");
  }
}

// New input data, same periods: the count of the last pass that asked, and
// the statistics and t-value flags can only be turned on.
TEST(PassDialogue, NewInputDataKeepsTheCountAndTheMapKind) {
  InProcessDialogue d;
  PassSettings s;
  DialogueMemory memory{5};
  s.RUNMODE = RunMode::read_back;
  s.SEASON = "ANNUAL";
  s.DIFFLG = Flag::yes;
  s.MAPSTATS = Flag::yes;
  s.MAPTVAL = Flag::no;
  const std::string out = d.run("\n\n\n\n\ny\n", [&] { INPUT1(s, memory); });
  EXPECT_EQ(s.NMAPS, 5);
  EXPECT_EQ(s.DIFFLG, Flag::yes);
  EXPECT_EQ(s.MAPSTATS, Flag::yes);
  EXPECT_EQ(s.MAPTVAL, Flag::yes);
  EXPECT_EQ(out, shown(testing::data_set_questions() + testing::temperature_menu() +
                       testing::default_form_chosen() + testing::statistics_question() +
                       testing::t_value_question()) +
                     "\r\n");
}

// New periods after a BASE file was saved: the listed file is chosen by its
// name and read again from its start; a name that matches nothing, with no
// file read before, is asked again.
TEST(PassDialogue, ListedBaseFileIsChosenByNameAndRewound) {
  InProcessDialogue d;
  write_bytes(d.dir() / "SAVED.DAT", "FIRST\r\nSECOND\r\n");
  PassSettings s = new_periods_pass();
  DialogueMemory memory;
  s.bases.SAVFIL[0] = "SAVED.DAT";
  s.bases.NSAVFIL = 1;
  FixedText<6> record;
  d.run("", [&] {
    io::open(base_file_unit(1), "SAVED.DAT", io::Status::old_file);
    io::read(base_file_unit(1), "(A6)", record);
  });
  const std::string out =
      d.run("\n\ny\nOTHER\nSAVED.DAT\n\n\n\n\n", [&] { INPUT1(s, memory); });
  EXPECT_EQ(s.RBASUNIT.number(), 17);
  EXPECT_EQ(s.NMAPS, 1);
  d.run("", [&] { io::read(base_file_unit(1), "(A6)", record); });
  EXPECT_EQ(record, "FIRST ");
  const std::string listed = shown(testing::base_file_question() +
                                   Lines{"You have saved FILE SAVED.DAT           ",
                                         "Enter the file name ", "Enter the file name ",
                                         "Do you want to map the Base data? (N) "});
  EXPECT_NE(out.find(listed), std::string::npos) << out;
}

// The season and input files in the built program: a season never named
// and a missing file both bring the not-found line and the season question
// again, and say on standard error what was not found where; the drive
// letter names the directory of the files.
TEST(PassDialogue, SeasonDriveAndInputFiles) {
  using testing::data_set_questions;
  using testing::not_found;
  struct Case {
    const char* answers;  // season, variable and drive, up to the form menu
    Lines shown;
    std::string err;  // before the report of the end of the answers
  };
  const std::string missing = "file not found (status OLD): ";
  const Case cases[] = {
      {"An\n\n\nAN\n\n\n", data_set_questions() + not_found() + data_set_questions(),
       "no season chosen yet: answer AN, WI, SP, SU or AU\n"},
      {"\nx\nt\n\n",
       testing::season_question() + testing::variable_question() + testing::variable_question() +
           testing::drive_question(),
       ""},
      {"\n\nb\n\n\n\n", data_set_questions() + not_found() + data_set_questions(),
       missing + "b:TANID.DAT (resolved to DIR/drive_b/TANID.DAT)\n"},
      {"\n\na\n", data_set_questions(), ""},
      {"wi\n\n\n\n\n\n", data_set_questions() + not_found() + data_set_questions(),
       missing + "C:TWIID.DAT (resolved to DIR/TWIID.DAT)\n"},
      {"\nr\n\n\n\n\n", data_set_questions() + not_found() + data_set_questions(),
       missing + "C:RANID.DAT (resolved to DIR/RANID.DAT)\n"},
  };
  for (const Case& k : cases) {
    RunDirectory dir;
    // Drive A holds the annual temperature set, drive B nothing; drive C is
    // the current directory, which holds the set too. No other season or
    // variable is anywhere.
    fs::create_directory(dir / "drive_a");
    fs::create_directory(dir / "drive_b");
    testing::write_data_set(dir / "drive_a", 'T', "AN", "ANNUAL");
    testing::ProcessOptions options;
    options.env.emplace("QUORVAN_DRIVE_A", (dir / "drive_a").string());
    options.env.emplace("QUORVAN_DRIVE_B", (dir / "drive_b").string());
    const ProcessResult r =
        run_in(dir.path(), QUORVAN_BINARY, std::string(3, '\n') + k.answers, options);
    const std::string before =
        shown(testing::title_screen() + testing::output_file_questions() +
              testing::printer_question());
    ASSERT_TRUE(r.out.starts_with(before)) << k.answers;
    EXPECT_EQ(r.out.substr(before.size(), shown(k.shown + testing::temperature_menu()).size()),
              shown(k.shown + testing::temperature_menu()))
        << k.answers;
    const std::string err = std::regex_replace(k.err, std::regex("DIR"), dir.path().string());
    EXPECT_EQ(r.err.substr(0, r.err.find("run-time error -1 in INPUT1")), err) << k.answers;
  }
}

// Only the reconstruction data file missing: the three found files are
// opened again on the next try, which finds them all.
TEST(PassDialogue, OneMissingInputFileIsReportedOnce) {
  RunDirectory dir;
  testing::write_data_set(dir.path(), 'R', "AN", "ANNUAL");
  fs::remove(dir / "TANRE.DAT");
  const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, "\n\n\n\n\n\n\nR\n\n\n");
  const std::string flow =
      shown(testing::data_set_questions() + testing::not_found() +
            testing::data_set_questions() + testing::precipitation_menu());
  EXPECT_NE(r.out.find(flow), std::string::npos) << r.out;
  EXPECT_TRUE(r.err.starts_with("file not found (status OLD): C:TANRE.DAT (resolved to " +
                                dir.path().string() + "/TANRE.DAT)\nrun-time error -1 in INPUT1"))
      << r.err;
}

}  // namespace
}  // namespace quorvan
