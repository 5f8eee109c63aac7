/*
 * Checks how a set of base map values is saved to a file and read back for a later pass. The
 * fixture prepares a run whose settings agree with the saved header, writes a set with
 * write_base_records, opens the file again and calls read_base_set. That call fills the run's base
 * set, marks and display values and echoes them to the run log. A set that does not fit ends in
 * RunStop after a line in the log, while a failed transfer ends in IoError. The last tests start
 * the built program on a saved file and check its exit status, messages and log.
 */
#include "mapper/files/base_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "io/run_errors.h"
#include "io/statements.h"
#include "mapper/files/run_log.h"
#include "mapper/unit_numbers.h"
#include "tests/support/expected_console.h"
#include "tests/support/memory_console.h"
#include "tests/support/regex.h"
#include "tests/support/run_directory.h"
#include "tests/support/temp_dir.h"

namespace quorvan {
namespace {

using testing::InDirectory;
using testing::read_bytes;
using testing::TempDir;
using testing::blanks;
using testing::write_bytes;

// More than the ten values a record holds, so each array takes two records, of ten values and of
// two.
constexpr int kStations = 12;
constexpr io::Unit kFileUnit = base_file_unit(1);
const char* const kStopBaseMap = "0STOP QUORVAN   --BASE MAP    ERROR FLAG=    13\r\n";
const char* const kStopEof = "0STOP QUORVAN   --EOF TAPE13  ERROR FLAG=    13\r\n";

// One set as a map hands it to the writer.
struct Set {
  // Counts single years, not list entries. A negative entry closes a range begun by the one before
  // it: 1930, -1959, 1961 is three entries but 30 + 1 = 31 years.
  std::int32_t NYEARS = 0;
  std::vector<std::int32_t> list;
  StationVector means{}, sds{}, tvals{};
};

// A set of `entries` list entries with values that no rounding ties.
Set sample_set(int entries) {
  Set s;
  s.NYEARS = 150;
  // Signs alternate, giving 1600, -1603, 1606, -1609 and so on, so the list is a row of ranges and
  // each entry can be told from the others.
  for (int i = 0; i < entries; ++i) s.list.push_back((i % 2 == 0 ? 1 : -1) * (1600 + 3 * i));
  for (int i = 0; i < kStations; ++i) {
    const auto k = static_cast<std::size_t>(i);
    s.means[k] = (static_cast<float>(i) - 5.5F) * 0.37913F;
    // Station 4 gets an exact zero, which the file's G format writes in its exponent form and
    // which must read back as zero.
    s.sds[k] = i == 3 ? 0.0F : 0.0571F * static_cast<float>((i + 1) * (i + 1));
    s.tvals[k] = (static_cast<float>(i) - 6.0F) * 0.911F;
  }
  return s;
}

// Takes the value through text as the file does. Four decimals match F10.4, and "%.3e" keeps the
// four significant digits of G11.4.
float rounded(const char* fmt, float v) {
  char text[32];
  std::snprintf(text, sizeof text, fmt, static_cast<double>(v));
  return std::strtof(text, nullptr);
}

// The text must end with a line end, because the next record is taken to start two characters
// after the one found. Line ends are left out of the results.
std::vector<std::string> records(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at < text.size();) {
    const auto end = text.find("\r\n", at);
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

// Puts the line ends back. The range excludes to, and a to beyond the last record just means up to
// the end.
std::string joined(const std::vector<std::string>& recs, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to && i < recs.size(); ++i) out += recs[i] + "\r\n";
  return out;
}

// Holds one prepared run and the files it works on, anew for each test. The log and the base file
// lie in the temporary directory, so tests can read them straight from disk, while a test that
// reads several sets clears the log in between so that it sees only the latest lines.
class BaseFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reading a set writes to the run log, so the log has to be connected before any test body
    // runs.
    io::open(RUN_LOG, "", io::Status::scratch);
    InputData& d = run->data;
    d.SEASN6 = "ANNUAL";
    d.NOSTA = kStations;
    d.RNOSTA = kStations;
    d.TCLIVAR = "T";
    // The pass's own label, chronologies and years, which the echo must
    // not take in place of the file's.
    d.STTXT = "PQRSTUVWX";
    d.NCHRON = 25;
    d.FIRSTYR = 1700;
    d.LASTYR = 1979;
    d.NYRREC = 280;
    for (std::size_t i = 0; i < NROWC; ++i) {
      // Every station starts with mean 10 and deviation 2, so a stored 0.5 stands for a departure
      // of 1.0.
      d.XMEAN[i] = 10.0F;
      d.XSD[i] = 2.0F;
    }
    PassSettings& s = run->settings;
    s.SEASON = "ANNUAL";
    s.CLIVAR = "T";
    // Season, variable and station count here agree with file_header(), since a reader that finds
    // them different stops the run.
    s.GRID = kStations;
    s.DIFFLG = Flag::yes;
    s.RBASMAP = Flag::yes;
    s.DEFAULT = Flag::yes;
    s.NORM = Flag::no;
    s.METRIC = Flag::no;
    s.RBASUNIT = kFileUnit;
    s.bases.NSAVFIL = 1;
  }

  // The header of the file's own pass.
  static BaseHeader file_header() {
    // Label, chronology count and years differ from the pass's own, which shows in the log which
    // side each came from. The last number is the span of years: 1960 - 1600 + 1 = 361.
    return BaseHeader{"ANNUAL", kStations, "T", "ABCDEFGHI", 20, 1600, 1960, 361};
  }

  // Saves the set as a map of an earlier run did, then opens the file again
  // by name as the pass dialogue does.
  void save(const Set& set, const BaseHeader& header = file_header(),
            MapType maptype = MapType::averaged) {
    YearList list{};
    // The list must fit into a YearList, which has room for 100 entries; the rest of it stays
    // zero.
    std::copy(set.list.begin(), set.list.end(), list.begin());
    // An open with status new fails when the file exists, and a test may save several sets in
    // turn.
    std::filesystem::remove(dir_ / "QUOREF.DAT");
    io::open(kFileUnit, "QUOREF.DAT", io::Status::new_file);
    write_base_records(kFileUnit, header, maptype, set.NYEARS,
                       static_cast<std::int32_t>(set.list.size()), list, set.means, set.sds,
                       set.tvals);
    reopen();
  }
  // Rewinding would leave a longer earlier log's tail behind.
  void fresh_log() {
    io::close(RUN_LOG);
    io::open(RUN_LOG, "", io::Status::scratch);
  }
  // Starts again at the first record. Opening the unit anew also drops whatever connection it
  // still had.
  void reopen() { io::open(kFileUnit, "QUOREF.DAT", io::Status::old_file); }
  void put_file(const std::string& bytes) {
    write_bytes(dir_ / "QUOREF.DAT", bytes);
    reopen();
  }

  std::string file() const { return read_bytes(dir_ / "QUOREF.DAT"); }
  // Finds the log under its scratch name, so it works only while the log unit is open; closing
  // that unit deletes the file.
  std::string log() const { return read_bytes(dir_ / "fort15"); }

  // Reads, expecting the fatal stop; gives the run log.
  std::string read_to_stop() {
    try {
      // Only RunStop is caught, so an IoError escapes and fails the test. The exception leaves the
      // log open, which is why its lines can still be read below.
      read_base_set(*run);
      ADD_FAILURE() << "no stop";
    } catch (const RunStop& stop) {
      EXPECT_EQ(stop.text(), "ERROR");
    }
    return log();
  }
  // Reads, expecting the error report; gives its number.
  std::optional<ErrorNumber> read_to_error() {
    try {
      // Only IoError is caught here; a RunStop would escape and fail the test, which keeps the two
      // ways of ending apart.
      read_base_set(*run);
      ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
      return e.number();
    }
    return std::nullopt;
  }

  TempDir dir_;
  InDirectory in_{dir_.path()};
  testing::MemoryIo run_io_;
  std::unique_ptr<quorvan::Run> run = std::make_unique<quorvan::Run>();
};

TEST_F(BaseFilesTest, WritesTheRecordsColumnByColumn) {
  Set set;
  set.NYEARS = 31;
  // Each entry fills five columns, so the minus sign of -1959 takes the place of the blank and the
  // record reads 1930-1959.
  set.list = {1930, -1959, 1961};
  set.means = {0.5F,  -1.25F, 0.03126F, 2.0F, -0.0001F, 10.0F,
               0.33333F, -3.14159F, 0.0F, 1.99999F, -0.25F, 7.5F};
  // These cover both shapes of G11.4: 0.05 is below 0.1 and becomes 0.5000E-01, while 1234.5678
  // keeps four digits as 1235. followed by blanks.
  set.sds = {1.0F, 0.0F, 0.123456F, 12.5F, 0.05F, 1234.5678F, 0.7F, 2.0F, 0.9F, 3.0F, 0.0F, 0.4F};
  set.tvals = {1.0E8F, -2.5F, 1.699F, 1.698F, 0.0F, 6.0F, -1.7F, 0.25F, 100.0F, -0.2F, 2.0F, 1.0F};
  io::open(kFileUnit, "QUOREF.DAT", io::Status::new_file);
  YearList list{};
  std::copy(set.list.begin(), set.list.end(), list.begin());
  write_base_records(kFileUnit, pass_base_header(run->data), MapType::averaged, set.NYEARS, 3,
                     list,
                     set.means, set.sds, set.tvals);
  io::close(kFileUnit);
  EXPECT_EQ(file(),
            " ANNUAL 12T PQRSTUVWX 25 CHRON AVG    31 1700 1979  280(1X,10F10.4)(1X,10G11.4)\r\n"
            "   31 YEARS MAPPED:     3 1930-1959 1961\r\n"
            "     0.5000   -1.2500    0.0313    2.0000   -0.0001   10.0000    0.3333   -3.1416"
            "    0.0000    2.0000\r\n"
            "    -0.2500    7.5000\r\n"
            "   1.000     0.0000E+00 0.1235      12.50     0.5000E-01  1235.     0.7000    "
            "  2.000     0.9000      3.000    \r\n"
            "  0.0000E+00 0.4000    \r\n"
            "  0.1000E+09 -2.500      1.699      1.698     0.0000E+00  6.000     -1.700    "
            " 0.2500      100.0    -0.2000    \r\n"
            "   2.000      1.000    \r\n");
}

TEST_F(BaseFilesTest, HeaderCarriesTheMapTypeItIsGiven) {
  io::open(kFileUnit, "QUOREF.DAT", io::Status::new_file);
  for (const MapType type :
       {MapType::averaged, MapType::base, MapType::difference, MapType::none})
    write_base_header(kFileUnit, file_header(), type, 7);
  io::close(kFileUnit);
  const auto recs = records(file());
  ASSERT_EQ(recs.size(), 4u);
  const char* want[] = {"AVG ", "BASE", "DIFF", "    "};
  for (std::size_t i = 0; i < 4; ++i) {
    // Before the type come 31 columns of season, stations, variable, label, chronologies and the
    // word CHRON. With 4 for the type, 5 for the count, 15 for the years and 24 for the two
    // formats, the record has 79.
    EXPECT_EQ(recs[i].substr(31, 4), want[i]);
    EXPECT_EQ(recs[i].substr(35, 5), "    7");
    EXPECT_EQ(recs[i].size(), 79u);
  }
}

TEST_F(BaseFilesTest, RoundTripTakesExactlyTheWritersYearsRecords) {
  struct Case {
    int entries;
    std::size_t years_records;
    std::string last_years_record;  // the writer's last one
  };
  // The first years record has 25 columns of text and counts, then 21 entries of five: 130
  // columns. Later ones have five blanks and up to 25 entries, again 130. So 30 entries leave 9
  // for the second record, 46 fill it exactly, and the 47th, 1600 + 3 * 46 = 1738, starts a third.
  const Case cases[] = {
      {30, 2, "     -1663 1666-1669 1672-1675 1678-1681 1684-1687"},
      {21, 2, "     "},  // the slash after the 21st entry
      {46, 2, ""},        // checked by length: 25 entries fill it
      {47, 3, "      1738"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries);
    const Set set = sample_set(c.entries);
    save(set);
    const auto recs = records(file());
    // One header, the years records, and three arrays of two records each.
    ASSERT_EQ(recs.size(), 1 + c.years_records + 3 * 2);
    // The header is record 0, so this index is that of the last years record.
    const std::string& last = recs[c.years_records];
    if (c.entries == 46)
      EXPECT_EQ(last.size(), 130u);
    else
      EXPECT_EQ(last, c.last_years_record);

    // Clears what the previous case read, so that matching values can only come from this file.
    run->base = BaseSet{};
    read_base_set(*run);
    const BaseSet& b = run->base;
    EXPECT_EQ(b.NBASYRS, set.NYEARS);
    ASSERT_EQ(b.NBYRLST, c.entries);
    EXPECT_EQ(std::vector<std::int32_t>(b.BYRLIST.begin(), b.BYRLIST.begin() + c.entries),
              set.list);
    for (std::size_t i = 0; i < kStations; ++i) {
      EXPECT_FLOAT_EQ(b.BASEV[i], rounded("%.4f", set.means[i])) << i;
      EXPECT_FLOAT_EQ(b.BSD[i], rounded("%.3e", set.sds[i])) << i;
      EXPECT_FLOAT_EQ(b.BTVAL[i], rounded("%.3e", set.tvals[i])) << i;
    }
    EXPECT_EQ(b.BSD[3], 0.0F);
    // The last six records are the arrays, two each, so the fourth from the end is the first of
    // the deviations, which holds station 4's zero.
    EXPECT_NE(recs[recs.size() - 4].find(" 0.0000E+00"), std::string::npos);
    fresh_log();
  }
}

TEST_F(BaseFilesTest, ReadsArraysWithTheFormatsOfItsHeader) {
  // Means one a record, the others twelve to one record; the header's year
  // count gives way to the years record's.
  std::string bytes =
      " ANNUAL 12T ABCDEFGHI 20 CHRON AVG    99 1600 1960  361(F5.1)      (12F6.2)    \r\n"
      "    3 YEARS MAPPED:     2 1930-1932\r\n";
  // Pads each number to the five columns of F5.1, with two blanks before 1.5 and one before 10.5.
  // The format holds a single field, so each value takes a record of its own.
  for (int i = 1; i <= kStations; ++i) bytes += std::string(i < 10 ? 2 : 1, ' ') + std::to_string(i) + ".5\r\n";
  bytes += "  0.10  0.20  0.30  0.40  0.50  0.60  0.70  0.80  0.90  1.00  1.10  1.20\r\n";
  bytes += "  9.00  9.00  9.00  9.00  9.00  9.00  9.00  9.00  9.00  9.00  9.00 -1.00\r\n";
  put_file(bytes);
  read_base_set(*run);
  const BaseSet& b = run->base;
  EXPECT_EQ(b.NBASYRS, 3);
  EXPECT_EQ(b.BASEV[0], 1.5F);
  EXPECT_EQ(b.BASEV[11], 12.5F);
  EXPECT_FLOAT_EQ(b.BSD[11], 1.2F);
  EXPECT_EQ(b.BTVAL[11], -1.0F);
  // The count shown is 3, from the years record, not the header's 99. Of the file's label only the
  // last four characters are echoed, after five blanks.
  EXPECT_NE(log().find(" BASE MAP READ IN      ANNUAL 12T      FGHI 20 CHRON AVG     3 1600 "
                       "1960  361  (F5.1)      (12F6.2)    \r\n"),
            std::string::npos);
}

TEST_F(BaseFilesTest, EchoesTheSetWithTheFilesLabelChronologiesAndYears) {
  save(sample_set(30));
  read_base_set(*run);
  const auto saved = records(file());
  const auto logged = records(log());
  // The echo repeats the saved records one for one, and the line announcing the read comes in
  // front.
  ASSERT_EQ(logged.size(), 1 + saved.size());
  EXPECT_EQ(logged[0],
            " BASE MAP READ IN      ANNUAL 12T      FGHI 20 CHRON AVG   150 1600 1960  361  "
            "(1X,10F10.4)(1X,10G11.4)");
  // The second line is a new header for the set in its new role, so the type changes from AVG to
  // BASE.
  EXPECT_EQ(logged[1],
            " ANNUAL 12T      FGHI 20 CHRON BASE  150 1600 1960  361(1X,10F10.4)(1X,10G11.4)");
  // Rounded once on saving, the values write back the same.
  EXPECT_EQ(joined(logged, 2, logged.size()), joined(saved, 1, saved.size()));
  EXPECT_EQ(run->titles.MAPTYPE, MapType::base);
}

TEST_F(BaseFilesTest, HeaderThatDiffersFromThePassStops) {
  struct Case {
    const char* season;
    std::int32_t grid;
    const char* variable;
    std::string line;
  };
  // Season is compared first, then the station count, then the variable. The last two cases differ
  // in several of them and must report only the first.
  const Case cases[] = {
      {"WINTER", kStations, "T",
       " *****ERROR--DESIRED SEASON IS     ANNUAL BUT SEASON FROM TAPE IS WINTER\r\n"},
      {"ANNUAL", 11, "T",
       " *****ERROR--DESIRED GRID IS   12 BUT GRID(NOSTA) FROM TAPE IS   11\r\n"},
      {"ANNUAL", kStations, "R",
       " *****ERROR--DESIRED CLIVAR IS T BUT CLIVAR FORM TAPE IS R\r\n"},
      // The first check that fails is the only one.
      {"SUMMER", 11, "R",
       " *****ERROR--DESIRED SEASON IS     ANNUAL BUT SEASON FROM TAPE IS SUMMER\r\n"},
      {"ANNUAL", 11, "R",
       " *****ERROR--DESIRED GRID IS   12 BUT GRID(NOSTA) FROM TAPE IS   11\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    BaseHeader h = file_header();
    h.season = c.season;
    h.NOSTA = c.grid;
    h.variable = c.variable;
    save(sample_set(3), h);
    // Leaves nothing in the log but what this read writes, so the whole text can be compared.
    fresh_log();
    EXPECT_EQ(read_to_stop(), c.line + kStopBaseMap);
  }
}

TEST_F(BaseFilesTest, FileEndingBeforeTheYearsAreCompleteStops) {
  struct Case {
    int entries;
    std::size_t records_kept;
  };
  // The reader follows the same record layout as the writer, so after exactly 21 entries it still
  // asks for the record behind the slash, although that holds no entry.
  const Case cases[] = {
      {3, 1},   // only a header
      {30, 2},  // the second years record missing
      {21, 2},  // the writer's blank record missing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries);
    save(sample_set(c.entries));
    put_file(joined(records(file()), 0, c.records_kept));
    fresh_log();
    // An end of file among the years is turned into a stop with its own message; elsewhere in the
    // file it stays an I/O error.
    EXPECT_EQ(read_to_stop(),
              std::string(" *****ERROR--RBASMAP= YES BUT TAPE13 HAS NO DATA\r\n") + kStopEof);
  }
}

TEST_F(BaseFilesTest, FileEndingElsewhereOrUnreadableEndsWithTheErrorReport) {
  save(sample_set(3));
  const auto whole = records(file());  // header, 1 years record, 6 array records
  std::string stars = joined(whole, 0, whole.size());
  // Finds the second line end, which closes the years record, then steps over its two characters
  // and the blank for 1X. The ten characters replaced are the whole field of the first mean.
  stars.replace(stars.find("\r\n", stars.find("\r\n") + 2) + 3, 10, "**********");
  struct Case {
    const char* what;
    std::string bytes;
    ErrorNumber number;
  };
  // Four records are the header, the years and both records of means, so the deviations are
  // missing. Seven leave out just the last two t values.
  const Case cases[] = {
      {"empty", "", ErrorNumber::end_of_file},
      {"means only", joined(whole, 0, 4), ErrorNumber::end_of_file},
      {"last t record missing", joined(whole, 0, 7), ErrorNumber::end_of_file},
      {"asterisks for a mean", stars, ErrorNumber::bad_real_char},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put_file(c.bytes);
    EXPECT_EQ(read_to_error(), c.number);
  }
}

TEST_F(BaseFilesTest, YearListBeyondItsCapacityStops) {
  // One above and one below the allowed range of 0 to 100. The file ends right after the count, so
  // 101 must be turned down before any entry is read, or the end of file would be reported
  // instead.
  for (const char* count : {"  101", "   -1"}) {
    put_file(" ANNUAL 12T ABCDEFGHI 20 CHRON AVG    99 1600 1960  361(1X,10F10.4)(1X,10G11.4)\r\n"
             "   99 YEARS MAPPED: " + std::string(count) + "\r\n");
    fresh_log();
    EXPECT_EQ(read_to_stop(), " *****ERROR--BASE MAP YEAR LIST HAS " + std::string(count) +
                                  " ENTRIES BUT ROOM FOR 100\r\n" + kStopBaseMap);
  }
}

TEST_F(BaseFilesTest, NoUnitNamedForTheReadEndsWithTheErrorReport) {
  // No file was opened on unit 0, so the very first read of the header fails.
  run->settings.RBASUNIT = io::Unit{0};
  EXPECT_EQ(read_to_error(), ErrorNumber::unit_not_connected);
}

TEST_F(BaseFilesTest, MarksStationsAtOrBeyondTheCriticalValue) {
  Set set = sample_set(2);
  set.NYEARS = 30;  // NDF 29: 1.699
  // The comparison ignores the sign and includes the critical value itself: 1.699 and -1.699 are
  // marked, 1.698 is not. With -2.5 and 1.0E8 that makes 4 of 12 stations.
  set.tvals = {1.699F, -1.699F, 1.698F, -2.5F, 1.0E8F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F};
  save(set);
  // Fills in marks beforehand, so that stations without significance pass only if the read clears
  // them.
  run->map.MARKS.fill(significant_mark());
  read_base_set(*run);
  const MapValues& m = run->map;
  EXPECT_EQ(m.NDF, 29);
  EXPECT_EQ(m.TCRIT, 1.699F);
  const bool marked[] = {true, true, false, true, true, false};
  for (std::size_t i = 0; i < kStations; ++i)
    EXPECT_EQ(m.MARKS[i], i < 6 && marked[i] ? significant_mark() : no_mark()) << i;
  EXPECT_EQ(m.N_SIG, 4);
  EXPECT_FLOAT_EQ(m.PCTSIG, 4.0F / 12.0F * 100.0F);
}

TEST_F(BaseFilesTest, OneYearSetIsUsedWithoutMarks) {
  Set set = sample_set(1);
  set.NYEARS = 1;
  set.list = {1961};
  // Far beyond any critical value in use here, so the missing marks can only be due to the single
  // year, which leaves no degrees of freedom.
  set.tvals.fill(50.0F);
  save(set);
  run->map.MARKS.fill(significant_mark());
  read_base_set(*run);
  const MapValues& m = run->map;
  EXPECT_NE(log().find(" BASE MAP  NDF=    0 NBASYRS=    1 T WILL NOT BE MAPPED *****\r\n"),
            std::string::npos);
  EXPECT_EQ(m.NDF, 0);
  EXPECT_EQ(m.N_SIG, 0);
  EXPECT_EQ(m.PCTSIG, 0.0F);
  for (const Mark& mark : m.MARKS) EXPECT_EQ(mark, no_mark());
  EXPECT_EQ(run->base.NBASYRS, 1);
  // Only the marks are given up; the years and values are taken over and the title is set as
  // usual.
  EXPECT_EQ(run->base.BYRLIST[0], 1961);
  EXPECT_FALSE(run->base.display_failed);
  EXPECT_EQ(run->titles.tw(1), " BASE MAP ");
}

TEST_F(BaseFilesTest, ConvertsTheStoredMeansForDisplay) {
  struct Case {
    const char* what;
    char variable;
    float formout;
    Flag deflt;
    Flag norm;
    float mean1, sd1;  // calibration mean and standard deviation of station 1
    std::vector<float> conv;  // stations 1 and 2
    bool failed;
    std::string log_tail;
  };
  // The two stored means: 0.5 and -1.25 (normalised); station 2 has mean 10, XSD 2.
  const Case cases[] = {
      {"departures", 'T', 0.0F, Flag::yes, Flag::no, 10.0F, 2.0F, {1.0F, -2.5F}, false, ""},
      {"normalised, not the default", 'T', 0.0F, Flag::no, Flag::yes, 10.0F, 2.0F, {0.5F, -1.25F},
       false, ""},
      // A negative calibration mean gives a negative percent (-150): set to 0.
      {"percent below 0", 'R', -1.0F, Flag::yes, Flag::no, -4.0F, 20.0F, {0.0F, 75.0F}, false, ""},
      {"percent of a temperature", 'T', -1.0F, Flag::yes, Flag::no, 10.0F, 2.0F, {0.5F, -1.25F},
       true,
       " *****ERROR FROM SUBROUTINE CONVERT  IERROR=  2 BASEMAP READ IN WILL NOT BE MAPPED\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FixedText<1> var(std::string(1, c.variable));
    BaseHeader h = file_header();
    h.variable = var;
    Set set = sample_set(2);
    set.NYEARS = 2;
    set.means[0] = 0.5F;
    set.means[1] = -1.25F;
    save(set, h);
    // Changed together with the file's header above, because a variable that differs would stop
    // the read before any conversion.
    run->settings.CLIVAR = var;
    run->data.TCLIVAR = var;
    run->pass.FORMOUT = c.formout;
    run->settings.DEFAULT = c.deflt;
    run->settings.NORM = c.norm;
    run->data.XMEAN[0] = c.mean1;
    run->data.XSD[0] = c.sd1;
    run->titles.tw(1) = "";
    // Set to the opposite of what is expected, as the title is blanked, so both must be settled by
    // this read and not left over.
    run->base.display_failed = !c.failed;
    fresh_log();
    read_base_set(*run);
    EXPECT_EQ(run->map.CONV[0], c.conv[0]);
    EXPECT_EQ(run->map.CONV[1], c.conv[1]);
    EXPECT_EQ(run->base.display_failed, c.failed);
    EXPECT_EQ(run->titles.tw(1), c.failed ? "" : " BASE MAP ");
    const std::string text = log();
    EXPECT_EQ(text.substr(text.size() - c.log_tail.size()), c.log_tail);
    // Drawn or not, the set is the pass's BASE.
    EXPECT_EQ(run->base.BASEV[0], 0.5F);
  }
}

// End to end: the built program reads a saved file at the start of a
// first difference pass on the annual temperature data of 77 stations.

// A saved file as an earlier run wrote it, `years_records` its years
// record(s) in full; its chronologies and years are not the pass's.
std::string saved_file(const char* season, int grid, const char* variable,
                       const std::string& years_records, bool arrays = true) {
  char header[100];
  // Same columns as the program's own header, 79 characters. The count of 30 stays even when the
  // years record says 1, since the years record decides.
  std::snprintf(header, sizeof header, " %-6s%3d%s %-9s%3d CHRON %-4s%5d%5d%5d%5d%s%s", season,
                grid, variable, "ABCDEFGHI", 20, "AVG ", 30, 1800, 1979, 180, "(1X,10F10.4)",
                "(1X,10G11.4)");
  std::string out = std::string(header) + "\r\n" + years_records;
  if (!arrays) return out;
  // Field widths follow the formats named in the header, 10 columns for the means and 11 for the
  // other two arrays. Plain decimals are enough, because a G field reads them as well.
  for (const char* field : {"%10.4f", "%11.4f", "%11.4f"}) {
    std::string line = " ";
    for (int i = 1; i <= 77; ++i) {
      char cell[16];
      // Runs through 0.25 to 2.00 and then 0, so the ninth value is 0 and the tenth is 0.25 again.
      std::snprintf(cell, sizeof cell, field, 0.25 * (i % 9));
      line += cell;
      // Ends a record after each tenth value and after the last, giving 8 records for 77 values.
      // The blank that starts each line is the one skipped by 1X.
      if (i % 10 == 0 || i == 77) {
        out += line + "\r\n";
        line = " ";
      }
    }
  }
  return out;
}

const std::string kThirtyYears = "   30 YEARS MAPPED:     2 1930-1959\r\n";
const std::string kOneYear = "    1 YEARS MAPPED:     1 1950\r\n";

// Blank answers but "y" to reading a saved file; the input ends at the
// first map's count of elements.
const std::string kReadSavedFile = std::string(8, '\n') + "y\n" + std::string(7, '\n');

struct SavedRun {
  testing::ProcessResult result;
  // Tells a log that was deleted from one that is merely empty; the text is filled in only when
  // the file is there.
  bool log_left = false;
  std::string log;
};

SavedRun run_on(const std::string& saved) {
  // The directory belongs to this call, so everything a test needs from it is copied into the
  // result before returning.
  testing::RunDirectory dir;
  write_bytes(dir / "QUOREF.DAT", saved);
  SavedRun r;
  r.result = testing::run_in(dir.path(), QUORVAN_BINARY, kReadSavedFile);
  r.log_left = std::filesystem::exists(dir / "fort15");
  if (r.log_left) r.log = read_bytes(dir / "fort15");
  return r;
}

TEST(BaseFilesRun, FileThatDoesNotFitThePassEndsTheRunAtTheRead) {
  struct Case {
    const char* what;
    std::string saved;
  };
  // The first three fail a comparison with the header, while the last one meets the end of file
  // where the years should be. All are orderly stops, with status 1 rather than the 255 of a
  // run-time error.
  const Case cases[] = {
      {"winter file", saved_file("WINTER", 77, "T", kThirtyYears)},
      {"96 stations", saved_file("ANNUAL", 96, "T", kThirtyYears)},
      {"precipitation", saved_file("ANNUAL", 77, "R", kThirtyYears)},
      {"only a header", saved_file("ANNUAL", 77, "T", "", false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SavedRun r = run_on(c.saved);
    EXPECT_EQ(r.result.err, "Execution terminated : ERROR\n");
    EXPECT_EQ(r.result.status, 1);
    // Stopped before the first map; the stop deleted the log with its lines.
    EXPECT_TRUE(r.result.out.ends_with(testing::shown_then_stop(testing::reading_input_data())));
    EXPECT_FALSE(r.log_left);
  }
}

TEST(BaseFilesRun, EmptyFileEndsWithTheErrorReport) {
  const SavedRun r = run_on("");
  // The whole of the error output must match, but the source line may be any number, so editing
  // the program does not break the test.
  EXPECT_TRUE(std::regex_match(
      r.result.err,
      std::regex("run-time error -1 in QUORVAN \\(line [0-9]+\\): end of file encountered\n")))
      << r.result.err;
  EXPECT_EQ(r.result.status, 255);
  // A run-time error leaves the scratch log behind, unlike a stop. No line about the base map is
  // in it, since the header itself could not be read.
  EXPECT_TRUE(r.log_left);
  EXPECT_EQ(r.log.find("BASE MAP"), std::string::npos);
}

TEST(BaseFilesRun, SetReadInIsEchoedToTheRunLog) {
  struct Case {
    std::string years;
    bool one_year_line;
  };
  const Case cases[] = {{kThirtyYears, false}, {kOneYear, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.years);
    const SavedRun r = run_on(saved_file("ANNUAL", 77, "T", c.years));
    // The run went on to the first map, where the input ended.
    EXPECT_EQ(r.result.status, 255);
    EXPECT_TRUE(std::regex_match(r.result.err, std::regex("run-time error -1 in INPUT2 .*\n")))
        << r.result.err;
    ASSERT_TRUE(r.log_left);
    const std::string years = c.one_year_line ? "    1" : "   30";
    const std::string read_in = " BASE MAP READ IN      ANNUAL 77T      FGHI 20 CHRON AVG " +
                                years + " 1800 1979  180  (1X,10F10.4)(1X,10G11.4)\r\n";
    const auto at = r.log.find(read_in);
    // Has to end the test when the line is missing, because the position found is used as an
    // offset just below.
    ASSERT_NE(at, std::string::npos) << r.log;
    // The pass's season, stations and variable, the file's label,
    // chronologies and years; then its years record and the three arrays
    // of 77 values, 8 records each.
    const auto echo = records(r.log.substr(at + read_in.size()));
    // Record 0 is the header and 1 the years; the means are 2 to 9, the deviations 10 to 17 and
    // the t values 18 to 25. Record 26 is the first line after the set.
    ASSERT_GT(echo.size(), 27u);
    EXPECT_EQ(echo[0], " ANNUAL 77T      FGHI 20 CHRON BASE" + years +
                           " 1800 1979  180(1X,10F10.4)(1X,10G11.4)");
    EXPECT_EQ(echo[1] + "\r\n", c.years);
    EXPECT_EQ(echo[2],
              "     0.2500    0.5000    0.7500    1.0000    1.2500    1.5000    1.7500    2.0000"
              "    0.0000    0.2500");
    // The file had this value as a plain decimal; the echo writes it with G11.4, which puts four
    // blanks behind the digits.
    EXPECT_EQ(echo[18].substr(0, 22), "  0.2500     0.5000   ");
    EXPECT_EQ(echo[26],
              c.one_year_line ? " BASE MAP  NDF=    0 NBASYRS=    1 T WILL NOT BE MAPPED *****"
                              : blanks(6) + std::string(120, '-'));
  }
}

}  // namespace
}  // namespace quorvan
