// Difference passes made by the built quorvan from the bundled sample data:
// the BASE map, the difference maps and the original-data maps in the print
// file and the data file record by record, the saved files, and the BASE and
// difference records of the run log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/program/sample_run.h"

namespace quorvan::testing {
namespace {

const std::string key = "* INDICATES SIGNIFICANT AT .95 LEVEL";
const std::string t_words = " SIGNIFICANT STATNS ";
const std::string t_word12 = " .95 LEVEL";
const std::string printer1_setup = "\x1d  \x1b%9\x0b";
const Records printer1_reset = {"\x1e",
                                "\x1b"
                                "6"};

// The answers of a first pass with difference maps, up to its first map:
// file names, printer 1, the season, the variable, the drive, the form,
// differences, a saved BASE file to read (not shown) or none, maps of the
// original data or not, the number of difference maps, no statistics maps,
// t-value maps or not, no selected years.
struct Pass {
  std::string variable = "";  // blank: temperature
  std::string form = "";      // blank: the default form
  std::string saved_base = "";
  bool original = false;
  int difference_maps = 2;
  bool t_maps = true;
};

std::string answers(const Pass& p) {
  std::string a = "\n\n1\n\n" + p.variable + "\n\n" + p.form + "\n\n";
  a += p.saved_base.empty() ? "\n" : "y\n" + p.saved_base + "\nn\n";
  a += std::string(p.original ? "y" : "") + "\n" + std::to_string(p.difference_maps) + "\nn\n";
  return a + (p.t_maps ? "y" : "") + "\n\n";
}

// A typed map of which `drawn` maps are drawn, each with its contour dialogue.
std::string drawn_map(const std::vector<std::string>& elements, const std::string& title, int drawn,
                      const std::string& save = "n\n") {
  return typed_map(elements, title, save) +
         std::string(2 * static_cast<std::size_t>(drawn - 1), '\n');
}

std::string saved_as(const std::string& name) { return "y\n" + name + "\n"; }

std::string min_max(const std::vector<std::pair<std::string, std::string>>& range,
                    std::size_t map) {
  return blanks(19) + "MIN = " + range.at(map).first + "   MAX = " + range.at(map).second;
}

// One map's page: the printed map, the minimum and maximum with the key and
// the spacing, the paper contour map, then its year lines, the summary and
// the form feed; with `t_title` its t-value map, which repeats them. A page
// without year lines ends after its contour map. Returns the marks.
int map_page(Walk& print, const std::string& title, const std::string& range, const Records& years,
             const std::string& t_title = "") {
  const int marks = print.printed_map(title);
  print.exact({range + blanks(25) + key, "", "", ""});
  print.contour_map();
  if (years.empty()) return marks;
  Records closing = years;
  closing.insert(closing.end(), {"", summary(marks), FF});
  print.exact(closing);
  if (!t_title.empty()) {
    EXPECT_EQ(print.printed_map(t_title), marks);
    print.exact(closing);
  }
  return marks;
}

Records difference_years(const std::string& own, const std::string& base) {
  return {blanks(18) + own, "", blanks(18) + "MINUS BASE MAP OF " + base};
}

// The values of the data file from its record `first` on, 7 a record.
std::vector<double> data_values(const Records& data, std::size_t first, int stations = 77) {
  std::vector<double> v;
  for (std::size_t r = first; static_cast<int>(v.size()) < stations; ++r) {
    for (std::size_t f = 8; f + 11 <= data.at(r).size(); f += 11)
      v.push_back(std::stod(data[r].substr(f, 11)));
  }
  return v;
}

// Values of a run-log or BASE file array from record `first` on, 10 a
// record of `width` columns after a blank.
std::vector<double> array_values(const Records& r, std::size_t first, std::size_t width,
                                 int stations = 77) {
  std::vector<double> v;
  for (std::size_t k = first; static_cast<int>(v.size()) < stations; ++k) {
    for (std::size_t f = 1; f + width <= r.at(k).size(); f += width)
      v.push_back(std::stod(r[k].substr(f, width)));
  }
  return v;
}

// Where the run log's or a BASE file's records of the pass's header begin.
std::vector<std::size_t> headers(const Records& r) {
  std::vector<std::size_t> at;
  for (std::size_t k = 0; k < r.size(); ++k) {
    if (r[k].starts_with(" ANNUAL 77T SYNTHETIC 65 CHRON ")) at.push_back(k);
  }
  return at;
}

std::string header_type(const std::string& header) { return header.substr(31, 9); }

TEST(DifferencePasses, BaseMapThenTwoDifferenceMapsRecordByRecord) {
  SampleDirectory dir;
  const std::string input = answers({}) +
                            drawn_map({"1930 30"}, "BASE PERIOD", 1, saved_as("BASE.SAV")) +
                            drawn_map({"1700 50", "1750 10"}, "EIGHTEENTH", 1) +
                            drawn_map({"1800 50"}, "NINETEENTH", 1, saved_as("MAP3.SAV")) + "\n";
  const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, input);
  ASSERT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.out.find("which is the    BASE    map?"), std::string::npos);
  EXPECT_NE(r.out.find("\r\n\r\n\r\n MAP OF BASE DATA\r\n"), std::string::npos);
  EXPECT_NE(r.out.find("\r\n\r\n\r\nMAP NUMBER -   2 DIFFERENCED DATA\r\n"), std::string::npos);
  EXPECT_NE(r.out.find("\r\n\r\n\r\nMAP NUMBER -   3 DIFFERENCED DATA\r\n"), std::string::npos);
  const auto range = ranges(r.out);
  ASSERT_EQ(range.size(), 3U);

  const std::string base_years = "  30 YEARS MAPPED: 1930-1959";
  const Records map2_years =
      difference_years("  60 YEARS: 1700-1749 1750-1759", "  30 YEARS: 1930-1959");
  const Records map3_years = difference_years("  50 YEARS: 1800-1849", "  30 YEARS: 1930-1959");
  Walk print(records_of(read_bytes(dir / "QUORVN.OUT")));
  print.exact({printer1_setup});
  const int base_marks = map_page(print, title_words("BASE PERIOD", " BASE MAP "),
                                  min_max(range, 0), {blanks(19) + base_years},
                                  title_words("BASE PERIOD", " BASE MAP ", t_words, t_word12));
  const int map2_marks =
      map_page(print, title_words("EIGHTEENTH", "DIFFERENCD"), min_max(range, 1), map2_years,
               title_words("EIGHTEENTH", "DIFFERENCD", t_words, t_word12));
  map_page(print, title_words("NINETEENTH", "DIFFERENCD"), min_max(range, 2), map3_years,
           title_words("NINETEENTH", "DIFFERENCD", t_words, t_word12));
  print.exact(printer1_reset);
  print.at_end();
  // The two-sample test marks stations that the BASE set's own does not.
  EXPECT_NE(map2_marks, base_marks);

  Walk data(records_of(read_bytes(dir / "DISPLAY.OUT")));
  data.exact({title_words("BASE PERIOD", " BASE MAP "), blanks(19) + base_years});
  data.values_of_77();
  data.exact({title_words("EIGHTEENTH", "DIFFERENCD")});
  data.exact(map2_years);
  data.values_of_77();
  data.exact({title_words("NINETEENTH", "DIFFERENCD")});
  data.exact(map3_years);
  data.values_of_77();
  data.at_end();

  // Each saved file holds its map's own set: the BASE set, and map 3's own
  // period rather than its difference.
  const Records base = records_of(read_bytes(dir / "BASE.SAV"));
  const Records map3 = records_of(read_bytes(dir / "MAP3.SAV"));
  ASSERT_EQ(base.size(), 2U + 3 * 8);
  ASSERT_EQ(map3.size(), 2U + 3 * 8);
  EXPECT_EQ(header_type(base[0]), "BASE   30");
  EXPECT_EQ(base[1], "   30 YEARS MAPPED:     2 1930-1959");
  EXPECT_EQ(header_type(map3[0]), "BASE   50");
  EXPECT_EQ(map3[1], "   50 YEARS MAPPED:     2 1800-1849");

  // The same periods differenced from the saved BASE file in a new run:
  // every map is a difference map, with the values of the first run's up
  // to the four decimals at which the file holds the BASE means.
  const Records first_run = records_of(read_bytes(dir / "DISPLAY.OUT"));
  for (const char* name : {"QUORVN.OUT", "DISPLAY.OUT", "READ.DAT"}) fs::remove(dir / name);
  const ProcessResult again = run_in(dir.path(), QUORVAN_BINARY,
                                     answers({.saved_base = "BASE.SAV"}) +
                                         drawn_map({"1700 50", "1750 10"}, "EIGHTEENTH", 1) +
                                         drawn_map({"1800 50"}, "NINETEENTH", 1) + "\n");
  ASSERT_EQ(again.status, 1) << again.err;
  EXPECT_EQ(again.out.find("    BASE    map"), std::string::npos);
  EXPECT_EQ(again.out.find("MAP OF BASE DATA"), std::string::npos);
  EXPECT_NE(again.out.find("\r\n\r\n\r\nMAP NUMBER -   1 DIFFERENCED DATA\r\n"), std::string::npos);
  EXPECT_NE(again.out.find("\r\n\r\n\r\nMAP NUMBER -   2 DIFFERENCED DATA\r\n"), std::string::npos);
  const Records second_run = records_of(read_bytes(dir / "DISPLAY.OUT"));
  ASSERT_EQ(second_run.size(), first_run.size() - 14);
  for (std::size_t k = 0; k < second_run.size(); ++k) {
    const std::string& was = first_run[k + 14];
    if (k % 16 >= 4 && k % 16 < 15) {
      const std::vector<double> now = data_values(second_run, k, 7);
      const std::vector<double> then = data_values(first_run, k + 14, 7);
      for (std::size_t s = 0; s < now.size(); ++s)
        EXPECT_NEAR(now[s], then[s], 2e-4) << "record " << k;
    } else {
      EXPECT_EQ(second_run[k], was) << "record " << k;
    }
  }
}

// A single-year BASE set and a single year against it; the run ends at the
// more-maps question, so that its run log stays.
TEST(DifferencePasses, OneYearBaseSetAndOneYearAgainstIt) {
  SampleDirectory dir;
  const std::string input = answers({}) + drawn_map({"1934"}, "ONE YEAR", 1) +
                            drawn_map({"1816"}, "ANOTHER YEAR", 1) +
                            drawn_map({"1800 50"}, "FIFTY YEARS", 1);
  const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, input);
  ASSERT_EQ(r.status, 255) << r.err;
  const auto range = ranges(r.out);
  ASSERT_EQ(range.size(), 3U);

  const std::string base_title =
      title_words("ONE YEAR", " BASE MAP ", " DEG C    ANOMALY   ", "  1934    ");
  const std::string year_title =
      title_words("ANOTHER YEAR", "DIFFERENCD", " DEG C    ANOMALY   ", "  1816    ");
  const Records year_years = difference_years("   1 YEARS: 1816", "   1 YEARS: 1934");
  const Records fifty_years = difference_years("  50 YEARS: 1800-1849", "   1 YEARS: 1934");
  Walk print(records_of(read_bytes(dir / "QUORVN.OUT")));
  print.exact({printer1_setup});
  // No degrees of freedom: the BASE page ends with its contour map.
  EXPECT_EQ(map_page(print, base_title, min_max(range, 0), {}), 0);
  // Nor for the single year against it: a summary of none, no t-value map.
  EXPECT_EQ(map_page(print, year_title, min_max(range, 1), year_years), 0);
  map_page(print, title_words("FIFTY YEARS", "DIFFERENCD"), min_max(range, 2), fifty_years,
           title_words("FIFTY YEARS", "DIFFERENCD", t_words, t_word12));
  print.at_end();

  Walk data(records_of(read_bytes(dir / "DISPLAY.OUT")));
  data.exact({base_title, blanks(19) + "   1 YEARS MAPPED: 1934"});
  data.values_of_77();
  data.exact({year_title});
  data.exact(year_years);
  data.values_of_77();

  // Per map its own BASE records; after those of a later map its
  // difference records and the line of a test without degrees of freedom.
  const Records log = records_of(read_bytes(dir / "fort15"));
  const std::vector<std::size_t> at = headers(log);
  ASSERT_EQ(at.size(), 5U);
  EXPECT_EQ(header_type(log[at[0]]), "BASE    1");
  EXPECT_EQ(log[at[0] + 1], "    1 YEARS MAPPED:     1 1934");
  // A single year has no spread and no t value of its own.
  for (std::size_t k = at[0] + 10; k < at[0] + 26; ++k) {
    EXPECT_EQ(log[k].find_first_not_of(" 0.E+"), std::string::npos) << log[k];
  }
  EXPECT_EQ(log[at[0] + 26], " BASE MAP  NDF=    0 NBASYRS=    1 T WILL NOT BE MAPPED *****");
  EXPECT_EQ(header_type(log[at[1]]), blanks(8) + "1");
  EXPECT_EQ(header_type(log[at[2]]), "DIFF    1");
  EXPECT_EQ(log[at[2] + 1], "    1 YEARS     1 1816");
  EXPECT_EQ(log[at[2] + 2], " MINUS BASE MAP OF    1 YEARS    1 1934");
  // The differences of the two single years, at four decimals.
  const std::vector<double> base = array_values(log, at[0] + 2, 10);
  const std::vector<double> own = array_values(log, at[1] + 2, 10);
  const std::vector<double> difference = array_values(log, at[2] + 3, 10);
  for (std::size_t s = 0; s < 77; ++s) EXPECT_NEAR(difference[s], own[s] - base[s], 1.5e-4) << s;
  for (std::size_t k = at[2] + 11; k < at[2] + 19; ++k) {
    EXPECT_EQ(log[k].find_first_not_of(" 0.E+"), std::string::npos) << log[k];
  }
  EXPECT_EQ(log[at[2] + 19],
            " MAP NO.    2 NDF=    0 NYEARS=    1 NBASYRS=    1 T VALUES WILL NOT BE MAPPED *****");
  EXPECT_EQ(header_type(log[at[3]]), "AVG    50");
  EXPECT_EQ(header_type(log[at[4]]), "DIFF   50");
  EXPECT_EQ(log[at[4] + 1], "   50 YEARS     2 1800-1849");
  EXPECT_EQ(log[at[4] + 2], " MINUS BASE MAP OF    1 YEARS    1 1934");
  // Two-sample t values: the fifty years' spread against a single year.
  EXPECT_NE(log[at[4] + 11].find_first_not_of(" 0.E+"), std::string::npos);
}

TEST(DifferencePasses, OriginalDataMapThenTheDifferenceWithTheFormsWords) {
  SampleDirectory dir;
  const std::string input = answers({.original = true, .difference_maps = 1}) +
                            drawn_map({"1930 30"}, "BASE PERIOD", 1) +
                            drawn_map({"1700 50"}, "OWN DATA", 2) + "\n";
  const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, input);
  ASSERT_EQ(r.status, 1) << r.err;
  const std::size_t original = r.out.find("\r\n\r\n MAP NUMBER -   2 ORIGINAL DATA\r\n");
  ASSERT_NE(original, std::string::npos);
  EXPECT_LT(original, r.out.find("\r\n\r\n\r\nMAP NUMBER -   2 DIFFERENCED DATA\r\n"));
  const auto range = ranges(r.out);
  ASSERT_EQ(range.size(), 3U);

  Walk print(records_of(read_bytes(dir / "QUORVN.OUT")));
  print.exact({printer1_setup});
  map_page(print, title_words("BASE PERIOD", " BASE MAP "), min_max(range, 0),
           {blanks(19) + "  30 YEARS MAPPED: 1930-1959"},
           title_words("BASE PERIOD", " BASE MAP ", t_words, t_word12));
  // The map's own data with its one-sample test, then the difference.
  const int own = map_page(print, title_words("OWN DATA", "SUBTR DATA"), min_max(range, 1),
                           {blanks(19) + "  50 YEARS MAPPED: 1700-1749"},
                           title_words("OWN DATA", "SUBTR DATA", t_words, t_word12));
  const int difference =
      map_page(print, title_words("OWN DATA", "DIFFERENCD"), min_max(range, 2),
               difference_years("  50 YEARS: 1700-1749", "  30 YEARS: 1930-1959"),
               title_words("OWN DATA", "DIFFERENCD", t_words, t_word12));
  print.exact(printer1_reset);
  print.at_end();
  EXPECT_NE(own, difference);

  const Records data = records_of(read_bytes(dir / "DISPLAY.OUT"));
  ASSERT_EQ(data.size(), 14U + 14 + 16);
  EXPECT_EQ(data[14], title_words("OWN DATA", "SUBTR DATA"));
  EXPECT_EQ(data[15], blanks(19) + "  50 YEARS MAPPED: 1700-1749");
  EXPECT_EQ(data[28], title_words("OWN DATA", "DIFFERENCD"));
}

// In the normal form the BASE map and the original-data map draw the sets'
// means unconverted, as their BASE records hold them, and the tail draws
// the difference of the two.
TEST(DifferencePasses, NormalFormDrawsMeansUnconvertedAndTheDifferenceInTheTail) {
  SampleDirectory dir;
  const std::string input = answers({.form = "N", .original = true, .difference_maps = 1}) +
                            drawn_map({"1930 30"}, "BASE PERIOD", 1, saved_as("BASE.SAV")) +
                            drawn_map({"1700 50"}, "OWN DATA", 2, saved_as("OWN.SAV")) + "\n";
  const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, input);
  ASSERT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.out.find("\r\n\r\n\r\nMAP NO.   2 DIFFERENCED DATA IN NORMAL FORM\r\n"),
            std::string::npos);

  const std::string normal = " STANDARDIZED UNITS ";
  const Records data = records_of(read_bytes(dir / "DISPLAY.OUT"));
  ASSERT_EQ(data.size(), 14U + 14 + 16);
  EXPECT_EQ(data[0], title_words("BASE PERIOD", " BASE MAP ", normal));
  EXPECT_EQ(data[14], title_words("OWN DATA", "SUBTR DATA", normal));
  EXPECT_EQ(data[28], title_words("OWN DATA", "DIFFERENCD", normal));
  const Records tail_years = difference_years("  50 YEARS: 1700-1749", "  30 YEARS: 1930-1959");
  EXPECT_EQ(Records(data.begin() + 29, data.begin() + 32), tail_years);

  const std::vector<double> base = array_values(records_of(read_bytes(dir / "BASE.SAV")), 2, 10);
  const std::vector<double> own = array_values(records_of(read_bytes(dir / "OWN.SAV")), 2, 10);
  const std::vector<double> base_drawn = data_values(data, 2), own_drawn = data_values(data, 16),
                            difference = data_values(data, 32);
  for (std::size_t s = 0; s < 77; ++s) {
    EXPECT_NEAR(base_drawn[s], base[s], 6e-5) << s;
    EXPECT_NEAR(own_drawn[s], own[s], 6e-5) << s;
    EXPECT_NEAR(difference[s], own[s] - base[s], 1.1e-4) << s;
  }

  // The tail's page: the minimum and maximum once more after the contour
  // map, then the two difference lines.
  const Records print = records_of(read_bytes(dir / "QUORVN.OUT"));
  const auto range = ranges(r.out);
  ASSERT_EQ(range.size(), 3U);
  const auto last = std::find(print.begin(), print.end(), min_max(range, 2));
  ASSERT_NE(last, print.end());
  EXPECT_EQ(Records(last + 1, last + 5), (Records{"", tail_years[0], "", tail_years[2]}));
}

// Percent of the mean: a station whose calibration mean is below zero has
// a difference below zero percent, which is drawn as 0.0; the map is made.
TEST(DifferencePasses, PercentDifferenceBelowZeroIsDrawnAsZero) {
  SampleDirectory dir("RAN");
  std::string means = read_bytes(dir / "RANMD.DAT");
  // Station 1: mean -1 inch, spread 50 inches, on records 1 and 7.
  means.replace(0, 7, " -1.000");
  std::size_t sds = 0;
  for (int k = 0; k < 6; ++k) sds = means.find("\r\n", sds) + 2;
  means.replace(sds, 7, " 50.000");
  write_bytes(dir / "RANMD.DAT", means);

  const std::string input = answers({.variable = "R", .difference_maps = 1, .t_maps = false}) +
                            drawn_map({"1700 50"}, "BASE PERIOD", 1) +
                            drawn_map({"1930 30"}, "PERCENT", 1);
  const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, input);
  ASSERT_EQ(r.status, 255) << r.err;
  const Records data = records_of(read_bytes(dir / "DISPLAY.OUT"));
  // 96 stations: 14 records of values.
  ASSERT_EQ(data.size(), 16U + 18);
  EXPECT_EQ(data[16].substr(40, 10), "DIFFERENCD");
  EXPECT_EQ(data[20].substr(8, 11), "   0.000000");
  EXPECT_GT(std::stod(data[20].substr(19, 11)), 0.0);

  const Records log = records_of(read_bytes(dir / "fort15"));
  std::size_t diff = 0;
  while (diff < log.size() && log[diff].find(" CHRON DIFF ") == std::string::npos) ++diff;
  ASSERT_LT(diff + 3, log.size());
  // A difference of this size at a spread of 50 is more than the mean's
  // inch above it: a percent below zero.
  EXPECT_GT(std::stod(log[diff + 3].substr(1, 10)), 0.02);
  for (const std::string& record : log) EXPECT_EQ(record.find("CONVERT"), std::string::npos);
}

}  // namespace
}  // namespace quorvan::testing
