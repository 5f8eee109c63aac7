// Maps made by the built quorvan from the bundled sample data: the print
// file and the data file record by record, a map saved as a BASE file and
// shown again as the stored BASE of a later run or pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/program/sample_run.h"
#include "tests/support/regex.h"

namespace quorvan::testing {
namespace {

// The first pass's answers up to the first map: print and data file names,
// printer, season, variable, drive, form, no difference maps, the number of
// maps, no statistics maps, t-value maps, no selected years.
std::string first_pass(int printer, int maps) {
  return "\n\n" + std::to_string(printer) + "\n\n\n\n\nn\n" + std::to_string(maps) + "\nn\ny\n\n";
}

// Seven elements of three years each: a year list of 14 entries.
const std::vector<std::string> seven_elements = {"1780 3", "1784 3", "1788 3", "1792 3",
                                                 "1796 3", "1800 3", "1804 3"};
const std::string seven_years =
    "  21 YEARS AVERAGED: 1780-1782 1784-1786 1788-1790 1792-1794 1796-1798 1800-1802 1804-1806";

const std::string stored_years =
    "  21 YEARS MAPPED: 1780-1782 1784-1786 1788-1790 1792-1794 1796-1798 1800-1802 1804-1806";

TEST(SampleMaps, AveragedAndSingleYearMapsRecordByRecord) {
  SampleDirectory dir;
  const std::string answers = first_pass(4, 2) +
                              typed_map(seven_elements, "LATE 18TH CENTURY IN SEVEN TRIADS") +
                              typed_map({"1934"}, "THE YEAR 1934") + "\n";
  const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, answers);
  ASSERT_EQ(r.status, 1) << r.err;
  const auto range = ranges(r.out);
  ASSERT_EQ(range.size(), 2U);
  EXPECT_NE(r.out.find("\r\n\r\n\r\nMAP NUMBER -   1 AVERAGED MAP\r\n"), std::string::npos);
  EXPECT_NE(r.out.find("\r\n\r\n\r\n MAP NUMBER -   2 YEAR - 1934\r\n"), std::string::npos);

  const std::string averaged = title_words("LATE 18TH CENTURY IN SEVEN TRIADS", "  AVERAGED");
  const std::string single = title_words("THE YEAR 1934", blanks(10), " DEG C    ANOMALY   ",
                                         "  1934    ");
  const std::string t_values = title_words("LATE 18TH CENTURY IN SEVEN TRIADS", "  AVERAGED",
                                           " SIGNIFICANT STATNS ", " .95 LEVEL");
  const auto min_max = [&](int map) {
    return blanks(19) + "MIN = " + range[static_cast<std::size_t>(map)].first + "   MAX = " +
           range[static_cast<std::size_t>(map)].second;
  };

  Walk print(records_of(read_bytes(dir / "QUORVN.OUT")));
  print.exact({"", ""});  // the wide-carriage printer's set-up
  const int marks = print.printed_map(averaged);
  print.exact({min_max(0) + blanks(25) + "* INDICATES SIGNIFICANT AT .95 LEVEL", "", "", "", FF});
  print.contour_map();
  print.exact({blanks(19) + seven_years, blanks(29), "", summary(marks), FF});
  EXPECT_EQ(print.printed_map(t_values), marks);
  print.exact({blanks(19) + seven_years, blanks(29), "", summary(marks), FF});
  EXPECT_EQ(print.printed_map(single), 0);
  print.exact({min_max(1), "", FF});
  print.contour_map();
  print.exact({FF});
  print.at_end();
  EXPECT_GT(marks, 0);

  Walk data(records_of(read_bytes(dir / "DISPLAY.OUT")));
  data.exact({averaged, blanks(19) + seven_years, blanks(29)});
  data.values_of_77();
  data.exact({single});
  data.values_of_77();
  data.at_end();
}

// One run saves an averaged map; the next reads the file back as its BASE
// set and shows it first.
TEST(SampleMaps, SavedAveragedMapIsTheStoredBaseOfTheNextRun) {
  SampleDirectory dir;
  const ProcessResult saved =
      run_in(dir.path(), QUORVAN_BINARY,
             first_pass(1, 1) + typed_map(seven_elements, "SAVED", "y\n\n") + "\n");
  ASSERT_EQ(saved.status, 1) << saved.err;
  const Records base = records_of(read_bytes(dir / "QUOREF.DAT"));
  ASSERT_EQ(base.size(), 2U + 3 * 8);
  const std::string& h = base[0];
  ASSERT_EQ(h.size(), 79U);
  const std::pair<std::size_t, const char*> columns[] = {
      {1, " "},     {2, "ANNUAL"}, {8, " 77"},   {11, "T"},     {12, " "},
      {13, "SYNTHETIC"}, {22, " 65"}, {25, " CHRON"}, {31, " "}, {32, "AVG "},
      {36, "   21"}, {41, " 1602"}, {46, " 1961"}, {51, "  360"}, {56, "(1X,10F10.4)"},
      {68, "(1X,10G11.4)"},
  };
  for (const auto& [column, text] : columns) {
    EXPECT_EQ(h.substr(column - 1, std::string(text).size()), text) << "column " << column;
  }
  EXPECT_EQ(base[1], "   21 YEARS MAPPED:    14 1780-1782 1784-1786 1788-1790 1792-1794 1796-1798 "
                     "1800-1802 1804-1806");
  const Records first_values = records_of(read_bytes(dir / "DISPLAY.OUT"));

  for (const char* name : {"QUORVN.OUT", "DISPLAY.OUT", "READ.DAT"}) fs::remove(dir / name);
  // Difference maps from the saved file, its display asked for, one map;
  // the stored BASE takes the first contour dialogue.
  const std::string answers = "\n\n1\n\n\n\n\n\ny\n\ny\n\n1\nn\ny\n\n" +
                              typed_map({"1934"}, "AGAINST THE SAVED MAP") + "\n\n\n";
  const ProcessResult read = run_in(dir.path(), QUORVAN_BINARY, answers);
  ASSERT_EQ(read.status, 1) << read.err;
  EXPECT_NE(read.out.find("\r\n\r\n\r\n MAP OF BASE DATA\r\n"), std::string::npos);
  const Records data = records_of(read_bytes(dir / "DISPLAY.OUT"));
  ASSERT_GE(data.size(), 3U + 12);
  // The title is the new map's, whose elements are typed before the display.
  EXPECT_EQ(data[0], title_words("AGAINST THE SAVED MAP", " BASE MAP "));
  EXPECT_EQ(data[1], blanks(19) + stored_years);
  EXPECT_EQ(data[2], blanks(29));
  // The stored means, read back at four decimals, convert to the values of
  // the saved map.
  for (std::size_t k = 3; k < 15; ++k) {
    for (std::size_t f = 8; f + 11 <= data[k].size(); f += 11) {
      EXPECT_NEAR(std::stod(data[k].substr(f, 11)), std::stod(first_values[k].substr(f, 11)), 1e-4)
          << "record " << k << " field " << f;
    }
  }
  EXPECT_EQ(data[14], blanks(8));
}

// A later pass with the same input data chooses the file that the first
// pass saved from the run's list and shows it as its stored BASE.
TEST(SampleMaps, LaterPassChoosesAFileSavedEarlierInTheRun) {
  SampleDirectory dir;
  const std::string answers =
      first_pass(1, 1) + typed_map(seven_elements, "SAVED IN PASS ONE", "y\n\n") +
      "y\n2\n" +                        // more maps, the same input data
      "\n\ny\nQUOREF.DAT\ny\n\n1\ny\n" +  // form, differences, the listed file
      typed_map({"1934"}, "AGAINST PASS ONE") + "\n\n\n";
  const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, answers);
  ASSERT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.out.find("\r\nYou have saved FILE QUOREF.DAT          \r\nEnter the file name "),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\r\n\r\n\r\n MAP OF BASE DATA\r\n"), std::string::npos);
  const Records data = records_of(read_bytes(dir / "DISPLAY.OUT"));
  // The first pass's map, then the stored BASE display of the second.
  ASSERT_GE(data.size(), 2 * 15U);
  EXPECT_EQ(data[15], title_words("AGAINST PASS ONE", " BASE MAP "));
  EXPECT_EQ(data[16], blanks(19) + stored_years);
  EXPECT_EQ(data[17], blanks(29));
  for (std::size_t k = 18; k < 30; ++k) {
    for (std::size_t f = 8; f + 11 <= data[k].size(); f += 11) {
      EXPECT_NEAR(std::stod(data[k].substr(f, 11)), std::stod(data[k - 15].substr(f, 11)), 1e-4);
    }
  }
}

}  // namespace
}  // namespace quorvan::testing
