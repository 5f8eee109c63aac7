/*
 * Builds small data sets as bytes, writes them as the ID, calibration, statistics and
 * reconstruction files, and lets read_input_files load them into a Run. A test sets up the Run,
 * alters the set if it needs to, opens the units in the current directory and then reads; the
 * results are the Run's arrays, the run log, the print file and how far each unit was read. Broken
 * headers must end in a RunStop, unreadable data in an IoError. The bundled data sets are read in
 * the same way, and the last test runs the built program on damaged copies of them.
 */
#include "mapper/files/input_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "io/run_errors.h"
#include "io/statements.h"
#include "io/units.h"
#include "mapper/files/run_log.h"
#include "mapper/unit_numbers.h"
#include "tests/support/expected_console.h"
#include "tests/support/print_file.h"
#include "tests/support/memory_console.h"
#include "tests/support/regex.h"
#include "tests/support/run_directory.h"
#include "tests/support/temp_dir.h"

namespace quorvan {
namespace {

using testing::InDirectory;
using testing::num;
using testing::read_bytes;
using testing::records_of;
using testing::MemoryIo;
using testing::TempDir;
using testing::write_bytes;

const std::string CRLF = "\r\n";

// Makes the text exactly w characters long, cutting a longer one.
std::string pad(const std::string& s, std::size_t w) {
  return (s + std::string(w, ' ')).substr(0, w);
}

// The value must fit its width, since printf widens a field rather than cut it and every later
// column would shift. The mean of station 96, 960.123, just fills its 7 columns.
std::string fixed(double v, int w, int d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%*.*f", w, d, v);
  return buf;
}

// `per` fields a record, each array starting a new record.
std::string records_of_values(const std::vector<std::string>& fields, std::size_t per) {
  // A record ends after every `per` fields and after the last one. 96 fields at 18 a record give
  // five full records and one of 6; a full last record gets no second line end.
  std::string s;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    s += fields[i];
    if (i % per == per - 1 || i + 1 == fields.size()) s += CRLF;
  }
  return s;
}

// Describes a set by the values its headers declare. Changing one field makes a set that disagrees
// with the request in that single point.
struct SetSpec {
  char letter = 'T';
  int nosta = 3;
  std::string season = "ANNUAL";
  int first = 1901, last = 1903;
  // The station count in the statistics header alone; the arrays keep nosta values.
  int stgrid = 0;  // 0: nosta
  // When false, only the first statistics array is written, which is enough for a run without
  // statistics maps.
  bool all_statistics = true;
};

// These functions give values that depend on the station, and on the array or row too where there
// is one, so a value stored in the wrong place shows up. The remainder keeps the row part below 1:
// row 361 of station 3 is 3.61 and still fits six columns.
double mean_of(int j) { return 10.0 * j + 0.123; }
double sd_of(int j) { return 0.5 * j; }
double statistic_of(int array, int j) { return 0.1 * array + 0.001 * j; }
double value_of(int row, int j) { return j + 0.01 * (row % 100); }

std::string id_of(int j) { return "S" + num(j, 3); }

// The four files of a data set, as bytes; tests change them before writing.
struct DataSet {
  std::string id, md, st, re;

  explicit DataSet(const SetSpec& s) {
    // Station count, variable letter and calibration years are in this one record; the station
    // names follow, twelve to a record.
    id = std::string(1, s.letter) + " CALIB YEARS  " + num(1901, 5) + num(1961, 5) + "  NO. YRS " +
         num(61, 5) + num(s.nosta, 5) + "DEG F     " + "SEASONAL MEAN TEMP  " +
         "SMALL SET           " + CRLF;
    std::vector<std::string> ids, means, sds;
    for (int j = 1; j <= s.nosta; ++j) {
      ids.push_back(pad(id_of(j), 10));
      means.push_back(fixed(mean_of(j), 7, 3));
      sds.push_back(fixed(sd_of(j), 7, 3));
    }
    id += records_of_values(ids, 12);
    // After a full last record the format's slash passes over the next one,
    // which must be there.
    const std::string passed = s.nosta % 18 == 0 ? "PASSED" + CRLF : "";
    // The means come first and the deviations start on a record of their own, so both arrays need
    // the passed record when their last one is full.
    md = records_of_values(means, 18) + passed + records_of_values(sds, 18) + passed;

    const int stgrid = s.stgrid == 0 ? s.nosta : s.stgrid;
    // The years, the station count and, on the second record, the season come from the spec. The
    // reading checks these against the request.
    st = "STATS   " + num(s.first, 4) + " " + num(s.last, 4) + " " + num(7, 5) + " CHRON" +
         num(stgrid, 3) + " STN " + "SYNTHETIC" + CRLF + "  " + s.season +
         "  RECONSTRUCTION STATISTICS" + CRLF + "NOT READ" + CRLF + "NOT READ" + CRLF +
         "SMALL SET " + CRLF;
    for (int a = 1; a <= (s.all_statistics ? 4 : 1); ++a) {
      std::vector<std::string> v;
      for (int j = 1; j <= s.nosta; ++j) v.push_back(fixed(statistic_of(a, j), 8, 3));
      st += records_of_values(v, 10);
    }

    // The fifth record holds the format by which all the year groups after it are read, filled to
    // 80 characters. The season here is ANNUAL whatever the spec says, so a season that does not
    // match can come only from the statistics file.
    re = "RECON   " + num(s.first, 4) + " " + num(s.last, 4) + " " + num(7, 5) + " CHRON" +
         num(s.nosta, 3) + " STN    NORMAL" + CRLF + "  ANNUAL  NORMALISED VALUES" + CRLF +
         "NOT READ" + CRLF + "NO. YEARS " + num(s.last - s.first + 1, 4) + CRLF +
         pad("(I4,12F6.2/(4X,12F6.2))", 80) + CRLF;
    for (int r = 1; r <= s.last - s.first + 1; ++r) {
      std::string group = num(s.first + r - 1, 4);
      for (int j = 1; j <= s.nosta; ++j) {
        // Stations 13, 25 and so on begin a new record with four blanks in place of the year, as
        // the 4X of the format expects.
        if (j > 1 && j % 12 == 1) group += CRLF + "    ";
        group += fixed(value_of(r, j), 6, 2);
      }
      re += group + CRLF;
    }
  }
};

class InputFilesTest : public ::testing::Test {
 protected:
  InputFilesTest() { reset(); }

  // A new run with the settings of a first pass for the small sets.
  void reset() {
    // A fresh Run drops everything an earlier case has stored. Tests that loop over cases call
    // this before they change settings or open files.
    run = std::make_unique<quorvan::Run>();
    PassSettings& s = run->settings;
    s.SEASON = "ANNUAL";
    s.CLIVAR = "T";
    s.GRID = 3;
    s.PRCNT = Flag::no;
    s.MAPSTATS = Flag::no;
    s.IPRINT = Printer::okidata;
  }
  // Writes the set into the current directory and opens the units as the
  // dialogue leaves them.
  static void open(const DataSet& set, const std::string& layout = {}) {
    write_bytes("ID.DAT", set.id);
    write_bytes("MD.DAT", set.md);
    write_bytes("ST.DAT", set.st);
    write_bytes("RE.DAT", set.re);
    // Without a layout neither the file nor its unit exists, so such a test must not ask for
    // statistics maps.
    if (!layout.empty()) write_bytes("TAPE71.DAT", layout);
    open_units(!layout.empty());
  }
  // The four data units are opened at their first record. The run log is a scratch file, which
  // log() reads back as fort15 in the current directory.
  static void open_units(bool with_layout) {
    io::open(RUN_LOG, "", io::Status::scratch);
    io::open(PRINT_FILE, "QUORVN.OUT", io::Status::new_file);
    if (with_layout) io::open(MAP_LAYOUT, "TAPE71.DAT", io::Status::old_file);
    io::open(ID_FILE, "ID.DAT", io::Status::old_file);
    io::open(CALIBRATION_FILE, "MD.DAT", io::Status::old_file);
    io::open(STATISTICS_FILE, "ST.DAT", io::Status::old_file);
    io::open(RECON_DATA_FILE, "RE.DAT", io::Status::old_file);
  }
  static std::string log() { return read_bytes("fort15"); }
  static std::vector<std::string> print_file() { return records_of(read_bytes("QUORVN.OUT")); }
  // Tries to read one more record. If there is one it is used up, so this is asked once for each
  // unit, after the reading is done.
  static bool at_end(io::Unit unit) {
    char c = ' ';
    return io::read(io::end_exit, unit, "(A1)", c) == io::Outcome::end;
  }
  std::string title_words() const {
    std::string s;
    for (const TitleWord& w : run->titles.TW) s += w.str();
    return s;
  }

  // Members are destroyed in reverse order, so the Run and the console go first, then the stay in
  // the directory, and the directory itself last.
  TempDir dir;
  InDirectory here{dir.path()};
  MemoryIo run_io;
  std::unique_ptr<quorvan::Run> run;
};

TEST_F(InputFilesTest, ReadsASetAndEchoesEveryHeader) {
  DataSet set(SetSpec{.all_statistics = false});
  // The fields are seven columns wide with three implied decimals: "   1500" is read as 1.5, and
  // the last field, one character short, as 1.234.
  set.md = " 68.767 52.352 70.548" + CRLF + " 12.345   1500  1234" + CRLF;  // short last field
  set.re.replace(set.re.find("1902"), 4, "1999");                           // wrong year, accepted
  open(set);
  // Row 4 and column 4 lie just outside the 3 by 3 values of this set. Their marks must survive
  // the reading.
  run->data.RECON.at(4, 1) = 42.0f;
  run->data.RECON.at(1, 4) = 43.0f;
  read_input_files(*run);

  const std::string rfmt = pad("(I4,12F6.2/(4X,12F6.2))", 80);
  // The whole log is compared, so the order of the echoes counts as well as their text. The
  // deviations typed without a decimal point come back as 1.500 and 1.234.
  EXPECT_EQ(log(),
            " USER DESIRES TO MAP DATA FOR     ANNUAL    3T" + CRLF +
                " INPUT FROM ID FILE     3T   1901 1961   61DEG F     SEASONAL MEAN TEMP  "
                "SMALL SET           " +
                CRLF +
                " INPUT FROM RECON STATS FILE   ANNUAL    3  SYNTHETIC    7 CHRON  1901 1903"
                "    3SMALL SET " +
                CRLF + std::string(18, ' ') +
                "QUORVAN ANNUAL  3T SYNTHETIC  7 1901 1903 (1X,18F7.3)"
                "(1X,10F10.4)(1X,10G11.4)" +
                CRLF + "  68.767 52.352 70.548" + CRLF + "  12.345  1.500  1.234" + CRLF +
                " NO MAPS OF MEAN AND S.D. OF CALIBRATION PERIOD" + CRLF + CRLF +
                " DUMMY FILE--NO RECONSTRUCTION STATISTICS SAVED" + CRLF +
                " DUMMY FILE--NO MAPS OF RECONSTRUCTION STATISTICS" + CRLF +
                " INPUT FROM RECON DATA FILE ANNUAL    3     NORMAL    7 CHRON 1901 1903    3" +
                CRLF + rfmt + CRLF);

  const InputData& d = run->data;
  EXPECT_EQ(d.SEASN6, "ANNUAL");
  EXPECT_EQ(d.IDS[2], "S  3");
  EXPECT_EQ(d.IDS[3], "");
  EXPECT_FLOAT_EQ(d.RNOSTA, 3.0f);
  EXPECT_FLOAT_EQ(d.XMEAN[0], 68.767f);
  EXPECT_FLOAT_EQ(d.XSD[0], 12.345f);
  EXPECT_FLOAT_EQ(d.XSD[1], 1.5f);
  EXPECT_FLOAT_EQ(d.XSD[2], 1.234f);
  EXPECT_FLOAT_EQ(d.STERR[2], 0.103f);
  EXPECT_EQ(d.NYRREC, 3);
  EXPECT_EQ(d.RETXT1, "NORMAL");
  EXPECT_EQ(d.RENE, 3);
  EXPECT_EQ(d.RFMT.view(), rfmt);
  for (int r = 1; r <= 3; ++r)
    for (int j = 1; j <= 3; ++j)
      EXPECT_FLOAT_EQ(d.RECON.at(r, j), static_cast<float>(value_of(r, j))) << r << ' ' << j;
  // The last row's year. The altered 1999 in the second row has no effect on it.
  EXPECT_EQ(d.IYEAR, 1903);
  EXPECT_EQ(d.RECON.at(4, 1), 42.0f);
  EXPECT_EQ(d.RECON.at(1, 4), 43.0f);
  // Only the residual SDs follow the statistics header; every file is read to its end.
  for (const io::Unit unit : {ID_FILE, CALIBRATION_FILE, STATISTICS_FILE, RECON_DATA_FILE})
    EXPECT_TRUE(at_end(unit)) << unit.number();

  // The title words are those of the second calibration map, though no map was asked for and the
  // print file stays empty.
  EXPECT_EQ(title_words(), std::string(10, ' ') +
                               "   ACTUAL  MEANS OF ANNUAL     TEMP- 3  "
                               "(DEG F)    FOR      1901-1961 ");
  EXPECT_EQ(print_file(), std::vector<std::string>{});
}

TEST_F(InputFilesTest, StatisticsMapsInPrintOrderWithTheirPages) {
  testing::LayoutHeader h;
  // The layout is a single line of 30 columns with the stations at 5, 15 and 25, so each map comes
  // down to one record.
  h.nplin = 1;
  h.npcol = 30;
  const std::string layout = testing::header(h) + testing::station(id_of(1), 1, 5) +
                             testing::station(id_of(2), 1, 15) + testing::station(id_of(3), 1, 25);
  // A map line: the three values with their decimal points on columns 5, 15 and 25.
  auto line = [](const std::vector<std::string>& texts, int decimals) {
    std::string r(30, ' ');
    for (std::size_t k = 0; k < texts.size(); ++k) {
      // Finds where a text starts so that its point falls on the station's column. " 10.1" with
      // one decimal starts at 5 + 0 + 1 - 5 = 1; its point is three places on, at index 4, which
      // is column 5.
      const std::size_t first = 5 + 10 * k + static_cast<std::size_t>(decimals) - texts[k].size();
      r.replace(first, texts[k].size(), texts[k]);
    }
    return std::string(5, ' ') + r;
  };
  // Words 2 to 8 of each map.
  const std::string calibration = " ANNUAL     TEMP- 3  (DEG F)    FOR      1901-1961 ";
  const std::string statistics = "  OF  TEMP   3 GRID     7 CHRONANNUAL    SYNTHETIC ";
  struct Map {
    std::string words, line;
  };
  // The second and third statistics arrays are printed as percentages with one decimal: 0.201
  // appears as 20.1. The first and fourth stay as they are with two decimals, so 0.101 and 0.103
  // both show as 0.10.
  const std::vector<Map> maps = {
      {"   ACTUAL  MEANS OF" + calibration, line({" 10.1", " 20.1", " 30.1"}, 1)},
      {"   ACTUAL ST.DEV OF" + calibration, line({" 0.50", " 1.00", " 1.50"}, 2)},
      {"ST DEV OF RESIDUALS" + statistics, line({" 0.10", " 0.10", " 0.10"}, 2)},
      {"REDUCTION OF ERROR " + statistics, line({" 20.1", " 20.2", " 20.3"}, 1)},
      {"CALIBRATED VARIANCE" + statistics, line({" 30.1", " 30.2", " 30.3"}, 1)},
      {"    MEAN  RESIDUAL " + statistics, line({"0.40", "0.40", "0.40"}, 2)},
  };

  for (int printer : {1, 3, 4}) {
    SCOPED_TRACE(printer);
    // A directory for each printer, because every round writes the same file names and opens the
    // print file as new.
    TempDir d;
    InDirectory in{d.path()};
    MemoryIo iteration_io;
    reset();
    run->settings.MAPSTATS = Flag::yes;
    run->settings.IPRINT = Printer{printer};
    // A later pass still holds the marks of its last map; these maps show none.
    run->map.MARKS.fill(significant_mark());
    open(DataSet(SetSpec{}), layout);
    // Nothing may appear on the console while the maps are printed.
    EXPECT_EQ(iteration_io.output_of([&] { read_input_files(*run); }), "");

    const std::vector<std::string> got = print_file();
    ASSERT_FALSE(got.empty());
    // Maps 1 and 2, 3 and 4, 5 and 6 share a page; printer 4 gives each its own.
    std::vector<std::string> want;
    for (std::size_t k = 0; k < maps.size(); ++k) {
      const std::string title = std::string(20, ' ') + maps[k].words + std::string(40, ' ');
      // The first record is taken from the output itself, so this checks only that each map
      // repeats the same one.
      for (const std::string& r : {got[0], std::string(), title, std::string(), maps[k].line})
        want.push_back(r);
      // The first map of a pair is followed by four empty records, and on printer 4 by a form feed
      // as well. The second map ends the page on every printer.
      if (k % 2 == 0) {
        want.insert(want.end(), 4, "");
        if (printer == 4) want.push_back("\f");
      } else {
        want.push_back("\f");
      }
    }
    EXPECT_EQ(got, want);

    EXPECT_TRUE(at_end(STATISTICS_FILE));
    // The array is used for one map after another and ends with the fourth statistic, 0.403 for
    // station 3.
    EXPECT_FLOAT_EQ(run->data.STATMAP[2], static_cast<float>(statistic_of(4, 3)));
    // The title words stay those of the last map until the pass sets its own.
    EXPECT_EQ(title_words(), std::string(10, ' ') + maps[5].words);
    EXPECT_NE(log().find(" ANNUAL  3T SYNTHETIC STATS  7 1901 1903(1X,16F8.3)" + CRLF +
                         "    0.101   0.102   0.103" + CRLF),
              std::string::npos);
  }
}

TEST_F(InputFilesTest, CalibrationMeansThenDeviationsOnTheirRecords) {
  // 96 stations: means on 6 records (the last of 6 values), deviations on
  // the next 6. 90: the slash after the 5th full record passes over one more.
  for (int nosta : {96, 90}) {
    SCOPED_TRACE(nosta);
    TempDir d;
    InDirectory in{d.path()};
    MemoryIo iteration_io;
    reset();
    run->settings.CLIVAR = "R";
    run->settings.GRID = nosta;
    const DataSet set(SetSpec{
        .letter = 'R', .nosta = nosta, .first = 1901, .last = 1901, .all_statistics = false});
    // Both counts give twelve records: two arrays of five full records and one of 6 for 96
    // stations, two of five full records and a passed one for 90.
    ASSERT_EQ(records_of(set.md).size(), 12u);
    open(set);
    read_input_files(*run);
    const InputData& data = run->data;
    // Stations 18 and 19 are on either side of the first record's end, and the last station shows
    // that the whole array was filled.
    for (int j : {1, 18, 19, nosta}) {
      EXPECT_FLOAT_EQ(data.XMEAN[static_cast<std::size_t>(j - 1)], static_cast<float>(mean_of(j)));
      EXPECT_FLOAT_EQ(data.XSD[static_cast<std::size_t>(j - 1)], static_cast<float>(sd_of(j)));
    }
    EXPECT_EQ(data.IDS[static_cast<std::size_t>(nosta - 1)], id_of(nosta));
    EXPECT_FLOAT_EQ(data.RECON.at(1, nosta), static_cast<float>(value_of(1, nosta)));
    for (const io::Unit unit : {ID_FILE, CALIBRATION_FILE, STATISTICS_FILE, RECON_DATA_FILE})
      EXPECT_TRUE(at_end(unit)) << unit.number();
  }
}

TEST_F(InputFilesTest, PrecipitationLetterPIsTakenAsR) {
  run->settings.CLIVAR = "R";
  // Only the ID file has the letter P; the request is for R. The log and the title must both show
  // precipitation.
  open(DataSet(SetSpec{.letter = 'P'}));
  read_input_files(*run);
  EXPECT_EQ(run->data.TCLIVAR, "R");
  EXPECT_EQ(records_of(log())[1].substr(0, 26), " INPUT FROM ID FILE     3R");
  EXPECT_EQ(title_words().substr(40, 20), " PRECIP- 3 (IN)     ");
}

TEST_F(InputFilesTest, ThreeHundredSixtyOneYearsFillTheWholeMatrix) {
  // 1600 to 1960 are 361 years, exactly MAXYRS. One year more is refused in the header test below.
  open(DataSet(SetSpec{.first = 1600, .last = 1960}));
  read_input_files(*run);
  EXPECT_EQ(run->data.NYRREC, MAXYRS);
  EXPECT_EQ(run->data.IYEAR, 1960);
  EXPECT_FLOAT_EQ(run->data.RECON.at(MAXYRS, 3), static_cast<float>(value_of(MAXYRS, 3)));
  EXPECT_FLOAT_EQ(run->data.RECON.at(1, 1), static_cast<float>(value_of(1, 1)));
  EXPECT_TRUE(at_end(RECON_DATA_FILE));
}

TEST_F(InputFilesTest, RecordFormatOfAnyCountsReadsInTime) {
  // A million million passes through an empty group, were each walked.
  DataSet set(SetSpec{});
  const std::string plain = pad("(I4,12F6.2/(4X,12F6.2))", 80);
  // Both texts are filled to 80 characters, so the exchange leaves the records after it where they
  // were.
  set.re.replace(set.re.find(plain), plain.size(), pad("(9999(9999(9999())),I4,12F6.2/(4X,12F6.2))", 80));
  open(set);
  read_input_files(*run);
  for (int r = 1; r <= 3; ++r)
    for (int j = 1; j <= 3; ++j)
      EXPECT_FLOAT_EQ(run->data.RECON.at(r, j), static_cast<float>(value_of(r, j))) << r << ' ' << j;
  EXPECT_TRUE(at_end(RECON_DATA_FILE));
}

TEST_F(InputFilesTest, HeadersThatDoNotMatchTheRequestStopTheRun) {
  const std::string princy = "0STOP QUORVAN   --PRINCY FIL  ERROR FLAG=     9";
  const std::string recon = "0STOP QUORVAN   --RECON STAT  ERROR FLAG=    11";
  struct Case {
    const char* what;
    SetSpec set;
    PassSettings settings;
    std::string message;  // the record before the stop line; none for flag 8
    std::string stop;
  };
  PassSettings asked = run->settings;
  // Returns a changed copy, so each case departs from the same starting request.
  auto with = [&](auto change) {
    PassSettings s = asked;
    change(s);
    return s;
  };
  // Mismatches in the ID file stop with flag 9, those in the statistics header with flag 11. A
  // letter P has become R before it is compared, so the message for "P for T" names R. The set of
  // 97 stations is also asked for with 97, because the grid check would otherwise stop the run
  // before the array limit of 96 is tested. Seasons must agree in case and in all six letters.
  const std::vector<Case> cases = {
      {"percent of T",
       {},
       with([](PassSettings& s) { s.PRCNT = Flag::yes; }),
       "",
       "0STOP QUORVAN   --PRCNT OF T  ERROR FLAG=     8"},
      {"grid",
       {.nosta = 95},
       with([](PassSettings& s) { s.GRID = 96; }),
       " *****ERROR--DESIRED GRID IS   96 BUT GRID(NOSTA) FROM TAPE IS   95",
       princy},
      {"variable",
       {.letter = 'R'},
       asked,
       " *****ERROR--DESIRED CLIVAR IS T BUT CLIVAR FORM TAPE IS R",
       princy},
      {"P for T",
       {.letter = 'P'},
       asked,
       " *****ERROR--DESIRED CLIVAR IS T BUT CLIVAR FORM TAPE IS R",
       princy},
      {"too many stations",
       {.nosta = 97},
       with([](PassSettings& s) { s.GRID = 97; }),
       " *****ERROR--NOSTA=   97 GREATER THEN NROWC=   96",
       princy},
      {"362 years",
       {.first = 1600, .last = 1961},
       asked,
       " *****ERROR--DATA ARRAY TOO SMALL, NO. OF YEARS OF RECON=  362 GREATER THAN  361",
       recon},
      {"season case",
       {.season = "annual"},
       asked,
       " *****ERROR--DESIRED SEASON IS     ANNUAL BUT SEASON FROM TAPE IS annual",
       recon},
      {"season sixth letter",
       {.season = "ANNUAX"},
       asked,
       " *****ERROR--DESIRED SEASON IS     ANNUAL BUT SEASON FROM TAPE IS ANNUAX",
       recon},
      {"statistics grid",
       {.stgrid = 4},
       asked,
       " *****ERROR--DESIRED GRID IS    3 BUT GRID(NOSTA) FROM TAPE IS    4",
       recon},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir d;
    InDirectory in{d.path()};
    MemoryIo iteration_io;
    reset();
    // Replaces the settings that reset has just made, so this has to come after it.
    run->settings = c.settings;
    open(DataSet(c.set));
    try {
      read_input_files(*run);
      ADD_FAILURE() << "no stop";
    } catch (const RunStop& stop) {
      EXPECT_EQ(stop.text(), "ERROR");
    }
    const std::vector<std::string> r = records_of(log());
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r.back(), c.stop);
    // The request for percent of temperature is refused before any header is echoed, which leaves
    // the line stating the request as the last record before the stop.
    EXPECT_EQ(r[r.size() - 2],
              c.message.empty() ? " USER DESIRES TO MAP DATA FOR     ANNUAL    3T" : c.message);
  }
}

TEST_F(InputFilesTest, DataThatCannotBeReadEndsTheRunWithTheErrorReport) {
  struct Case {
    const char* what;
    // Selects which of the four files the case changes, so one loop serves them all.
    std::string DataSet::*file;
    std::string from, to;
    ErrorNumber error;
  };
  // The calibration case takes out the record of means. The deviations that remain are then read
  // as means, and the end of the file is met when the deviations are due.
  const std::vector<Case> cases = {
      {"letter in a value", &DataSet::re, "  2.02", "  2.O2", ErrorNumber::bad_real_char},
      {"missing year", &DataSet::re, "1903  1.03  2.03  3.03\r\n", "", ErrorNumber::end_of_file},
      {"last line unended", &DataSet::re, "3.03\r\n", "3.03", ErrorNumber::no_line_end},
      {"missing deviations", &DataSet::md, " 10.123 20.123 30.123\r\n", "",
       ErrorNumber::end_of_file},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir d;
    InDirectory in{d.path()};
    MemoryIo iteration_io;
    reset();
    DataSet set(SetSpec{});
    std::string& file = set.*c.file;
    // Checked first because replacing at a position that was not found would throw and hide which
    // case has gone out of date.
    ASSERT_NE(file.find(c.from), std::string::npos);
    file.replace(file.find(c.from), c.from.size(), c.to);
    open(set);
    try {
      read_input_files(*run);
      ADD_FAILURE() << "read";
    } catch (const IoError& e) {
      EXPECT_EQ(e.number(), c.error);
    }
  }
}

TEST_F(InputFilesTest, EveryBundledDataSetReadsToItsEnd) {
  struct Case {
    const char* season;
    const char* code;
    const char* rfmt_t;
    const char* rfmt_r;
  };
  // The sets differ in how many values a record holds and how wide they are, and one puts the year
  // on a record of its own. Only the winter format depends on the variable, with 77 or 96 values
  // after the year.
  const std::vector<Case> cases = {
      {"ANNUAL", "AN", "(I4,12F6.2/(4X,12F6.2))", "(I4,12F6.2/(4X,12F6.2))"},
      {"WINTER", "WI", "(I5,77F7.3)", "(I5,96F7.3)"},
      {"SPRING", "SP", "(I4,1X,15F5.3/(5X,15F5.3))", "(I4,1X,15F5.3/(5X,15F5.3))"},
      {"SUMMER", "SU", "(I4,10F7.3/(4X,10F7.3))", "(I4,10F7.3/(4X,10F7.3))"},
      {"AUTUMN", "AU", "(I4/(16F6.2))", "(I4/(16F6.2))"},
  };
  const std::filesystem::path data = std::filesystem::path(QUORVAN_SOURCE_DIR) / "data";
  for (const Case& c : cases) {
    for (const char* variable : {"T", "R"}) {
      const std::string set = variable + std::string(c.code);
      SCOPED_TRACE(set);
      TempDir d;
      InDirectory in{d.path()};
      MemoryIo iteration_io;
      std::filesystem::copy_file(data / "TAPE71.DAT", "TAPE71.DAT");
      for (const char* kind : {"ID", "MD", "ST", "RE"})
        std::filesystem::copy_file(data / (set + kind + ".DAT"), std::string(kind) + ".DAT");
      reset();
      run->settings.SEASON = c.season;
      run->settings.CLIVAR = variable;
      // The bundled temperature sets have 77 stations and the precipitation sets 96; a different
      // number would stop the run at the ID header.
      run->settings.GRID = variable[0] == 'T' ? 77 : 96;
      run->settings.MAPSTATS = Flag::yes;
      open_units(true);
      // Every station has its place on the map.
      EXPECT_EQ(iteration_io.output_of([&] { read_input_files(*run); }), "");

      const InputData& got = run->data;
      EXPECT_EQ(got.FIRSTYR, 1602);
      EXPECT_EQ(got.NYRREC, 360);
      EXPECT_EQ(got.IYEAR, 1961);
      EXPECT_EQ(got.RFMT.trimmed(), variable[0] == 'T' ? c.rfmt_t : c.rfmt_r);
      // The format of the year groups is the last thing logged, so no later message may follow it.
      EXPECT_EQ(records_of(log()).back(), got.RFMT.view());
      EXPECT_EQ(run->titles.tw(4), variable[0] == 'T' ? " OF  TEMP " : " OF PRECIP");
      for (const io::Unit unit : {ID_FILE, CALIBRATION_FILE, STATISTICS_FILE, RECON_DATA_FILE})
        EXPECT_TRUE(at_end(unit)) << unit.number();
      // 96 values at 12 a record. The first value of the second year is right only if exactly
      // eight records were used for the first.
      if (set == "RAN") {  // eight records a year
        EXPECT_FLOAT_EQ(got.RECON.at(1, 1), -0.14f);
        EXPECT_FLOAT_EQ(got.RECON.at(1, 96), 0.56f);
        EXPECT_FLOAT_EQ(got.RECON.at(2, 1), -0.08f);
      }
      // The F5.3 fields have no room for -0.289 with its point, so the decimals come from the
      // format. Station 16 is the first value of the second record, as there are 15 to a record.
      if (set == "RSP") {  // implied decimals
        EXPECT_FLOAT_EQ(got.RECON.at(1, 1), -0.289f);
        EXPECT_FLOAT_EQ(got.RECON.at(1, 16), 0.203f);
      }

      // The first map, of the calibration means: every station's value
      // stands at its place, inside the outline (an outline point on each
      // side of it along its line and its column).
      const std::vector<std::string> printed = print_file();
      ASSERT_GE(printed.size(), 4u + 50u);
      const StationPositions& pos = run->printed.blocks().STALOC;
      // A zero line or column marks an entry without a point, and such entries are left out.
      std::set<std::pair<int, int>> outline;
      for (std::size_t b = 0; b < pos.OUTLIN.size(); ++b)
        for (std::size_t k = 0; k < pos.OUTLIN[b].size(); ++k)
          if (pos.OUTLIN[b][k] != 0 && pos.OUTCOL[b][k] != 0)
            outline.insert({pos.OUTLIN[b][k], pos.OUTCOL[b][k]});
      for (std::size_t j = 0; j < static_cast<std::size_t>(got.NOSTA); ++j) {
        SCOPED_TRACE(got.IDS[j].str());
        const int L = pos.STALIN[j], C = pos.STACOL[j];
        ASSERT_GT(L, 0);
        // 10 blanks of margin; under 5.1 the text stands in columns C - 3 to C + 1.
        const std::string text = printed[static_cast<std::size_t>(4 + L - 1)].substr(
            static_cast<std::size_t>(10 + C - 4), 5);
        // One printed decimal can be off by 0.05; the small extra allows for single precision.
        EXPECT_NEAR(std::stof(text), got.XMEAN[j], 0.0501f) << text;
        int sides = 0;
        // Walks from the station in each direction until it meets an outline point or leaves the
        // 57 by 130 map. Only a walk that stops within the map counts as a side.
        for (const auto& [dl, dc] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
          int l = L + dl, c = C + dc;
          while (l >= 1 && l <= 57 && c >= 1 && c <= 130 && !outline.count({l, c}))
            l += dl, c += dc;
          sides += l >= 1 && l <= 57 && c >= 1 && c <= 130;
        }
        EXPECT_EQ(sides, 4);
      }
    }
  }
}

// The built program on blank answers (annual temperature on drive C, the
// current directory) with one sample file broken.
TEST(InputFilesRun, BrokenSampleFilesEndTheRun) {
  struct Case {
    const char* what;
    const char* file;
    std::string from, to;  // `to` replaces `from`; none: the file ends after `from`
    std::string answers;
    const char* err;  // a regular expression
    int status;
  };
  const std::string blank = testing::blank_first_pass_answers();
  // The seventh answer is P, for percent, with blanks before and after it; the other defaults give
  // annual temperature.
  const std::string percent = std::string(6, '\n') + "P\n" + std::string(7, '\n');
  // No difference maps, and the statistics maps asked for.
  const std::string statistics = std::string(7, '\n') + "n\n\ny\n\n\n";
  const char* const stop = "Execution terminated : ERROR\n";
  // Headers that do not match end in a controlled stop with status 1. Data that cannot be read end
  // in a run-time error with status 255. The two cases that need the statistics maps use the
  // answers that ask for them, as the further arrays and the map layout are not read otherwise.
  const std::vector<Case> cases = {
      {"percent of T", "TANID.DAT", "", "", percent, stop, 1},
      {"station count", "TANID.DAT", "   61   77", "   61   76", blank, stop, 1},
      {"variable", "TANID.DAT", "T CALIB", "R CALIB", blank, stop, 1},
      {"362 years", "TANST.DAT", "STATS   1602", "STATS   1600", blank, stop, 1},
      {"season", "TANST.DAT", "  ANNUAL", "  Annual", blank, stop, 1},
      {"statistics grid", "TANST.DAT", " 77 STN", " 76 STN", blank, stop, 1},
      // The reading is the main routine's: its reports name it, and the
      // printed map that it calls names itself.
      {"letter in a value", "TANRE.DAT", "1602  0.71", "1602  0.7l", blank,
       "run-time error 2519 in QUORVAN \\(line [0-9]+\\): .*\n", 255},
      {"calibration file cut short", "TANMD.DAT", "\r\n", "", blank,
       "run-time error -1 in QUORVAN \\(line [0-9]+\\): .*\n", 255},
      {"statistics file without the further arrays", "TANST.DAT", "0.704\r\n", "", statistics,
       "run-time error -1 in QUORVAN \\(line [0-9]+\\): .*\n", 255},
      {"map layout unreadable", "TAPE71.DAT", "   50   95", "   5x   95", statistics,
       "run-time error 2514 in PRINTMP \\(line [0-9]+\\): .*\n", 255},
  };
  const std::filesystem::path data = std::filesystem::path(QUORVAN_SOURCE_DIR) / "data";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir d;
    // Every case starts from whole copies, so the one change made below is the only damage.
    for (const char* name : {"TAPE71.DAT", "TANID.DAT", "TANMD.DAT", "TANST.DAT", "TANRE.DAT"})
      std::filesystem::copy_file(data / name, d / name);
    std::string bytes = read_bytes(d / c.file);
    // The percent case has no text to change: its files are left whole and the answers alone cause
    // the stop.
    if (!c.from.empty()) {
      const std::size_t at = bytes.find(c.from);
      ASSERT_NE(at, std::string::npos);
      // With nothing to put in, the file is cut directly after the text found. For the calibration
      // file that is the end of its first record.
      bytes = c.to.empty() ? bytes.substr(0, at + c.from.size())
                           : bytes.replace(at, c.from.size(), c.to);
      write_bytes(d / c.file, bytes);
    }
    const testing::ProcessResult r = testing::run_in(d.path(), QUORVAN_BINARY, c.answers);
    // The whole of the error output must match. The pattern leaves the line number open, so moving
    // code does not break the test.
    EXPECT_TRUE(std::regex_match(r.err, std::regex(c.err))) << r.err;
    EXPECT_EQ(r.status, c.status);
    EXPECT_TRUE(r.out.ends_with(testing::shown_then_stop(testing::reading_input_data())));
    // Every stop deletes the run log; an input/output error leaves it.
    EXPECT_EQ(std::filesystem::exists(d / "fort15"), c.status == 255);
  }
}

}  // namespace
}  // namespace quorvan
