#include "mapper/maps/difference_maps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapper/maps/forms.h"
#include "mapper/maps/kinds.h"
#include "mapper/unit_numbers.h"
#include "tests/mapper/map_run.h"

namespace quorvan {
namespace {

using testing::contains;
using testing::count_with;
using Records = std::vector<std::string>;

// The BASE records' header of the fixture's pass.
std::string header(const char* type, int years) {
  char years5[8];
  std::snprintf(years5, sizeof years5, "%5d", years);
  return std::string(" ANNUAL  5T SYNTHETIC 65 CHRON ") + type + years5 +
         " 1900 1961   62(1X,10F10.4)(1X,10G11.4)";
}

// A difference pass in the default form, temperature in degrees C, over the
// years 1900 to 1961, five stations. Every value swings by half a unit from
// year to year; station 3 lies a unit above zero throughout, stations 1 and
// 2 two units above it before 1930. So the BASE 1930-1959 marks station 3
// alone, and 1900-1929 against it marks stations 1 and 2.
class DifferenceMapsTest : public testing::MapRunTest {
 protected:
  DifferenceMapsTest() {
    degrees_c_1900_to_1961([](int s, int y) {
      float v = y % 2 == 0 ? -0.5F : 0.5F;
      if (s == 3) v += 1.0F;
      if (s <= 2 && y < 1930) v += 2.0F;
      return v;
    });
    InputData& d = run->data;
    d.SEASN6 = "ANNUAL";
    d.STTXT = "SYNTHETIC";
    d.NCHRON = 65;
    PassSettings& s = run->settings;
    s.CLIVAR = "T";
    s.DIFFLG = Flag::yes;
    s.RBASMAP = Flag::no;
    s.MAPORIG = Flag::no;
    s.BASUNIT = RUN_LOG;
    run->pass.FIRSTMAP = 1;
    run->titles.TWSAV5 = "WORD 9";
    run->titles.TWSAV6 = "WORD 10";
    open_outputs();
  }

  // Makes one map of `p`, answering its contour dialogues with the
  // defaults, then puts back the per-map settings as the map loop does.
  std::string make(const std::vector<std::pair<int, int>>& p, int maps_drawn = 1) {
    periods(p);
    const std::string console = with_answers(
        std::string(static_cast<std::size_t>(2 * maps_drawn), '\n'), [&] { make_map(*run); });
    restore_pass_words(*run);
    ++run->pass.MAPNO;
    return console;
  }

  // Title records of the data file, by their word 5.
  static Records kind_words(const Records& data) {
    Records words;
    for (const std::string& r : data) {
      if (r.starts_with("TITLE 1")) words.push_back(r.substr(40, 10));
    }
    return words;
  }
};

TEST_F(DifferenceMapsTest, FirstMapBecomesTheBaseSetAndEndsWithoutTheFormMaps) {
  // In the departure form the form maps would follow any other map.
  run->settings.DEFAULT = Flag::no;
  run->settings.DEPART = Flag::yes;
  const std::string console = make({{1930, 30}});
  const BaseSet& b = run->base;
  const MapValues& m = run->map;
  EXPECT_EQ(b.NBASYRS, 30);
  EXPECT_EQ(b.NBYRLST, 2);
  EXPECT_EQ(b.BYRLIST[0], 1930);
  EXPECT_EQ(b.BYRLIST[1], -1959);
  EXPECT_EQ(b.BASEV, m.AVGV);
  EXPECT_EQ(b.BSD, m.SDV);
  EXPECT_EQ(b.BTVAL, m.TVAL);
  EXPECT_EQ(m.NDF, 29);
  EXPECT_EQ(m.N_SIG, 1);
  EXPECT_EQ(m.PCTSIG, 20.0F);
  EXPECT_EQ(m.MARKS[2], significant_mark());
  EXPECT_EQ(m.MARKS[0], no_mark());
  EXPECT_NE(console.find("\r\n\r\n\r\n MAP OF BASE DATA\r\n"), std::string::npos);

  const Records data = data_file();
  EXPECT_EQ(kind_words(data), Records{" BASE MAP "});
  EXPECT_EQ(data[1], std::string(19, ' ') + "  30 YEARS MAPPED: 1930-1959");
  // Departures in degrees C of a spread of 1.8 degrees F: one unit a degree.
  EXPECT_EQ(data[2].substr(8, 33), "   0.000000   0.000000   1.000000");

  const Records log = run_log();
  ASSERT_EQ(log.size(), 5U);
  EXPECT_EQ(log[0], header("BASE", 30));
  EXPECT_EQ(log[1], "   30 YEARS MAPPED:     2 1930-1959");
  EXPECT_EQ(log[2], "     0.0000    0.0000    1.0000    0.0000    0.0000");

  const Records print = print_file();
  EXPECT_EQ(count_with(print, "  30 YEARS MAPPED: 1930-1959"), 2U);
  EXPECT_EQ(count_with(print, "  1 STATIONS WITH SIGNIFICANT T VALUES( 20.0 PERCENT"), 2U);
  EXPECT_EQ(count_with(print, " SIGNIFICANT STATNS "), 1U);
}

TEST_F(DifferenceMapsTest, LaterMapsAreDifferencedFromTheBaseSet) {
  make({{1930, 30}});
  open_outputs();
  const std::string console = make({{1900, 30}});
  const MapValues& m = run->map;
  EXPECT_EQ(run->titles.MAPTYPE, MapType::none);  // put back after the map
  EXPECT_EQ(m.NDF, 58);
  EXPECT_EQ(m.DIFV[0], 2.0F);
  EXPECT_EQ(m.DIFV[2], 0.0F);
  EXPECT_EQ(m.N_SIG, 2);
  EXPECT_EQ(m.PCTSIG, 40.0F);
  EXPECT_EQ(m.MARKS[1], significant_mark());
  EXPECT_EQ(m.MARKS[2], no_mark());
  EXPECT_NE(console.find("\r\n\r\n\r\nMAP NUMBER -   2 DIFFERENCED DATA\r\n"), std::string::npos);

  const std::string years = std::string(18, ' ') + "  30 YEARS: 1900-1929";
  const Records base_years = {"", std::string(18, ' ') + "MINUS BASE MAP OF   30 YEARS: 1930-1959"};
  const Records data = data_file();
  EXPECT_EQ(kind_words(data), Records{"DIFFERENCD"});
  EXPECT_EQ(Records(data.begin() + 1, data.begin() + 4),
            (Records{years, base_years[0], base_years[1]}));
  EXPECT_EQ(data[4].substr(8, 33), "   2.000000   2.000000   0.000000");

  const Records print = print_file();
  EXPECT_EQ(count_with(print, years), 2U);
  EXPECT_EQ(count_with(print, base_years[1]), 2U);
  EXPECT_EQ(count_with(print, "  2 STATIONS WITH SIGNIFICANT T VALUES( 40.0 PERCENT"), 2U);

  // Its own BASE records first, then the difference records.
  const Records log = run_log();
  ASSERT_EQ(log.size(), 10U);
  EXPECT_EQ(log[0], header("AVG ", 30));
  EXPECT_EQ(log[1], "   30 YEARS MAPPED:     2 1900-1929");
  EXPECT_EQ(log[2], "     2.0000    2.0000    1.0000    0.0000    0.0000");
  EXPECT_EQ(log[5], header("DIFF", 30));
  EXPECT_EQ(log[6], "   30 YEARS     2 1900-1929");
  EXPECT_EQ(log[7], " MINUS BASE MAP OF   30 YEARS    2 1930-1959");
  EXPECT_EQ(log[8], "     2.0000    2.0000    0.0000    0.0000    0.0000");
  EXPECT_EQ(log[9].substr(23), " 0.0000E+00 0.0000E+00 0.0000E+00");
}

TEST_F(DifferenceMapsTest, DifferenceRecordsContinueLongYearLists) {
  // 20 BASE entries and 26 of the map's own: each list needs a second record.
  std::vector<std::pair<int, int>> base, own;
  for (int k = 0; k < 20; ++k) base.push_back({1900 + k, 1});
  for (int k = 0; k < 26; ++k) own.push_back({1920 + k, 1});
  make(base);
  open_outputs();
  make(own);
  const Records log = run_log();
  std::string first_years = "   26 YEARS    26";
  for (int k = 0; k < 22; ++k) first_years += " " + std::to_string(1920 + k);
  std::string first_base = " MINUS BASE MAP OF   20 YEARS   20";
  for (int k = 0; k < 19; ++k) first_base += " " + std::to_string(1900 + k);
  ASSERT_GE(log.size(), 11U);
  EXPECT_EQ(log[6], header("DIFF", 26));
  EXPECT_EQ(log[7], first_years);
  EXPECT_EQ(log[8], "        1942 1943 1944 1945");
  EXPECT_EQ(log[9], first_base);
  EXPECT_EQ(log[10], "     1919");
}

TEST_F(DifferenceMapsTest, DegreesOfFreedomOfTheDifferenceCountBothSets) {
  struct Case {
    std::vector<std::pair<int, int>> base, own;
    std::int32_t NDF;
    const char* log;  // the log line, when there is one
  };
  const Case cases[] = {
      {{{1950, 1}}, {{1900, 1}}, 0,
       " MAP NO.    2 NDF=    0 NYEARS=    1 NBASYRS=    1 T VALUES WILL NOT BE MAPPED *****"},
      {{{1930, 30}}, {{1900, 1}}, 29, nullptr},
      {{{1950, 1}}, {{1900, 30}}, 29, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.NDF);
    open_outputs();
    run->pass.MAPNO = 1;
    make(c.base);
    open_outputs();
    make(c.own);
    EXPECT_EQ(run->map.NDF, c.NDF);
    const Records log = run_log();
    EXPECT_EQ(count_with(log, "WILL NOT BE MAPPED"), c.log ? 1U : 0U);
    if (c.log) {
      EXPECT_TRUE(contains(log, c.log));
    }
    // A one-year set's spread enters the pooled variance with weight 0:
    // stations 1 and 2 still differ significantly.
    if (!c.log) {
      EXPECT_EQ(run->map.N_SIG, 2);
    }
    const Records print = print_file();
    EXPECT_EQ(count_with(print, "MINUS BASE MAP OF"), c.log ? 1U : 2U);
    EXPECT_EQ(count_with(print, "STATIONS WITH SIGNIFICANT T VALUES"), c.log ? 1U : 2U);
    if (c.log) {
      EXPECT_EQ(run->map.MARKS[0], no_mark());
    }
    close_units();
  }
}

TEST_F(DifferenceMapsTest, SingleYearBaseHasNoTTestAndItsPageEndsAfterTheContourMap) {
  // What an earlier map left must not reach the BASE records.
  run->map.SDV.fill(7.0F);
  run->map.TVAL.fill(9.0F);
  make({{1950, 1}});
  EXPECT_EQ(run->base.NBASYRS, 1);
  EXPECT_EQ(run->base.BYRLIST[0], 1950);
  EXPECT_EQ(run->map.N_SIG, 0);
  const Records log = run_log();
  ASSERT_EQ(log.size(), 6U);
  EXPECT_EQ(log[0], header("BASE", 1));
  EXPECT_EQ(log[1], "    1 YEARS MAPPED:     1 1950");
  EXPECT_EQ(log[3], "  0.0000E+00 0.0000E+00 0.0000E+00 0.0000E+00 0.0000E+00");
  EXPECT_EQ(log[4], log[3]);
  EXPECT_EQ(log[5], " BASE MAP  NDF=    0 NBASYRS=    1 T WILL NOT BE MAPPED *****");
  EXPECT_EQ(data_file()[1], std::string(19, ' ') + "   1 YEARS MAPPED: 1950");
  const Records print = print_file();
  EXPECT_EQ(count_with(print, "YEARS MAPPED"), 0U);
  EXPECT_EQ(count_with(print, "STATIONS WITH SIGNIFICANT"), 0U);
  EXPECT_NE(print.back(), "\f");
}

TEST_F(DifferenceMapsTest, LaterMapsBaseRecordsCarryTheirOwnTypeAndPeriod) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> periods;
    io::Unit BASUNIT;
    const char* type;
  };
  const Case cases[] = {
      {"averaged", {{1900, 30}}, RUN_LOG, "AVG "},
      {"single year", {{1900, 1}}, RUN_LOG, "    "},
      {"saved", {{1900, 30}}, base_file_unit(1), "BASE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open_outputs();
    run->pass.MAPNO = 1;
    make({{1930, 30}});
    run->map.SDV.fill(7.0F);
    run->map.TVAL.fill(9.0F);
    open_outputs();
    std::filesystem::remove(dir / "SAVED.DAT");
    if (c.BASUNIT != RUN_LOG) io::open(c.BASUNIT, "SAVED.DAT", io::Status::new_file);
    run->settings.BASUNIT = c.BASUNIT;
    make(c.periods);
    const Records log = run_log();
    const Records own = c.BASUNIT != RUN_LOG ? records("SAVED.DAT", c.BASUNIT) : log;
    ASSERT_GE(own.size(), 5U);
    EXPECT_EQ(own[0], header(c.type, c.periods[0].second));
    const bool single = c.periods[0].second == 1;
    EXPECT_EQ(own[2].substr(0, 11), single ? "     1.5000" : "     2.0000");
    // The one-sample t values of the map, not the difference's (14.95).
    EXPECT_EQ(own[4].substr(0, 12), single ? "  0.0000E+00" : "   21.14    ");
    if (c.BASUNIT != RUN_LOG) {
      EXPECT_EQ(log[0], header("DIFF", 30));
    }
    close_units();
  }
}

TEST_F(DifferenceMapsTest, OriginalDataMapComesFirstAndTheDifferenceKeepsItsTitleWords) {
  run->settings.MAPORIG = Flag::yes;
  make({{1930, 30}});
  open_outputs();
  const std::string console = make({{1900, 30}}, 2);
  const Records data = data_file();
  EXPECT_EQ(kind_words(data), (Records{"SUBTR DATA", "DIFFERENCD"}));
  EXPECT_EQ(data[1], std::string(19, ' ') + "  30 YEARS MAPPED: 1900-1929");
  // The map's own values and its own test: 1 and 2 are significant with 3.
  EXPECT_EQ(data[2].substr(8, 33), "   2.000000   2.000000   1.000000");
  // Words 9, 10 and 12 as the form left them, not as its t-value map did.
  MapTitle title = testing::fixture_title();
  title[4] = "DIFFERENCD";
  title[11] = TitleWord();
  EXPECT_EQ(data[data.size() - 5], testing::title_record(title));
  EXPECT_LT(console.find("\r\n\r\n MAP NUMBER -   2 ORIGINAL DATA\r\n"),
            console.find("MAP NUMBER -   2 DIFFERENCED DATA"));
  const Records print = print_file();
  EXPECT_EQ(count_with(print, "  3 STATIONS WITH SIGNIFICANT T VALUES( 60.0 PERCENT"), 2U);
  EXPECT_EQ(count_with(print, "  2 STATIONS WITH SIGNIFICANT T VALUES( 40.0 PERCENT"), 2U);
}

TEST_F(DifferenceMapsTest, SingleYearDifferenceDropsItsYearAfterTheOriginalDataMap) {
  run->settings.MAPORIG = Flag::yes;
  make({{1930, 30}});
  open_outputs();
  make({{1901, 1}}, 2);
  const Records data = data_file();
  EXPECT_EQ(kind_words(data), (Records{"SUBTR DATA", "DIFFERENCD"}));
  // Word 12 is put back to blanks with words 9 and 10 before the
  // difference map's title is built.
  Records words12;
  for (const std::string& r : data) {
    if (r.starts_with("TITLE 1")) words12.push_back(r.substr(110));
  }
  EXPECT_EQ(words12, (Records{"  1901    ", std::string(10, ' ')}));
  // No degrees of freedom of its own: no summary on the original-data map.
  // The difference map and its t-value map have one each.
  EXPECT_EQ(count_with(print_file(), "STATIONS WITH SIGNIFICANT"), 2U);
}

TEST_F(DifferenceMapsTest, ConversionFaultsEndTheMapWhereTheyStrike) {
  // Percent of a temperature cannot be converted.
  const std::string fault =
      " *****ERROR FROM SUBROUTINE CONVERT, IERROR=  2 MAP NUMBER -    2 WILL BE SKIPPED";
  struct Case {
    const char* name;
    bool first_map;
    Flag MAPORIG;
    std::vector<std::string> headers;  // of the records in the log before the fault
  };
  const Case cases[] = {
      {"BASE map", true, Flag::no, {header("BASE", 30)}},
      {"original-data map", false, Flag::yes, {header("AVG ", 30)}},
      {"difference map", false, Flag::no, {header("AVG ", 30), header("DIFF", 30)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open_outputs();
    run->pass.MAPNO = 2;
    run->pass.FIRSTMAP = c.first_map ? 2 : 1;
    run->base.made_by_map = 1;
    run->settings.MAPORIG = c.MAPORIG;
    run->pass.FORMOUT = -1.0F;
    run->titles.FORMSAV = -1.0F;
    EXPECT_EQ(make({{1930, 30}}, 0), "");
    const Records log = run_log();
    Records headers;
    for (const std::string& r : log) {
      if (r.starts_with(" ANNUAL")) headers.push_back(r);
    }
    EXPECT_EQ(headers, c.headers);
    EXPECT_EQ(log.back(), fault);
    EXPECT_TRUE(data_file().empty());
    EXPECT_TRUE(print_file().empty());
    if (c.first_map) {
      EXPECT_EQ(run->base.NBASYRS, 30);
    }
    close_units();
  }
}

TEST_F(DifferenceMapsTest, PercentsBelowZeroAreDrawnAsZero) {
  // A calibration mean below zero gives percents below zero.
  run->data.TCLIVAR = "R";
  run->settings.CLIVAR = "R";
  run->data.XMEAN[0] = -1.0F;
  run->data.XSD[0] = 1.0F;
  run->pass.FORMOUT = -1.0F;
  run->titles.FORMSAV = -1.0F;
  run->settings.MAPORIG = Flag::yes;
  make({{1930, 30}});
  open_outputs();
  make({{1900, 30}}, 2);
  EXPECT_EQ(run->map.CONV[0], 0.0F);
  const Records data = data_file();
  ASSERT_EQ(kind_words(data), (Records{"SUBTR DATA", "DIFFERENCD"}));
  for (const std::string& r : data) {
    if (r.size() > 15 && r[15] == '.') {
      EXPECT_EQ(r.substr(8, 11), "   0.000000");
    }
  }
  EXPECT_EQ(count_with(run_log(), "CONVERT"), 0U);
}

TEST_F(DifferenceMapsTest, NormalFormDrawsTheSetsUnconvertedAndTheDifferenceInTheTail) {
  run->settings.DEFAULT = Flag::no;
  run->settings.NORM = Flag::yes;
  run->settings.MAPORIG = Flag::yes;
  // Every conversion would fail, so any that is made shows.
  run->pass.FORMOUT = -1.0F;
  run->titles.FORMSAV = -1.0F;
  make({{1929, 30}});
  EXPECT_EQ(run->map.CONV[0], 2.0F / 30.0F);
  open_outputs();
  make({{1900, 30}}, 3);
  const Records data = data_file();
  EXPECT_EQ(kind_words(data), (Records{"SUBTR DATA", "DIFFERENCD"}));
  // The tail draws the difference in the normal form's words.
  EXPECT_EQ(count_with(data, "DIFFERENCDWORD 6    WORD 7    WORD 8     STANDARDIZED UNITS "), 1U);
  EXPECT_EQ(count_with(data, "   2.000000   2.000000   1.000000"), 1U);
  EXPECT_EQ(count_with(data, "   1.933333   1.933333   0.000000"), 1U);
  EXPECT_EQ(count_with(run_log(), "CONVERT"), 0U);
}

// A pass whose first map is skipped has no BASE set of its own: the next
// map that is made becomes it, rather than being differenced from nothing or
// from another pass's BASE set.
TEST_F(DifferenceMapsTest, NextMadeMapBecomesTheBaseWhenTheFirstIsSkipped) {
  const std::string note =
      " *****NO BASE MAP IN THIS PASS YET, MAP NUMBER -    2 BECOMES THE BASE MAP";
  make({{1800, 1}});
  make({{1929, 30}});
  make({{1900, 30}});
  EXPECT_EQ(kind_words(data_file()), (Records{" BASE MAP ", "DIFFERENCD"}));
  const Records log = run_log();
  EXPECT_TRUE(contains(log, note));
  EXPECT_EQ(count_with(log, "BECOMES THE BASE MAP"), 1U);
  EXPECT_EQ(run->base.BYRLIST[0], 1929);

  // A later pass, whose first map is skipped too, does not use this one.
  open_outputs();
  run->pass.FIRSTMAP = 4;
  run->pass.MAPNO = 4;
  make({{1800, 1}});
  make({{1930, 30}});
  EXPECT_EQ(kind_words(data_file()), Records{" BASE MAP "});
  EXPECT_EQ(run->base.BYRLIST[0], 1930);

  // The first map of a pass that makes it is the pass's BASE map.
  open_outputs();
  run->pass.FIRSTMAP = 6;
  make({{1900, 30}});
  EXPECT_EQ(kind_words(data_file()), Records{" BASE MAP "});
  EXPECT_EQ(run->base.BYRLIST[0], 1900);
  EXPECT_EQ(count_with(run_log(), "BECOMES THE BASE MAP"), 0U);
}

}  // namespace
}  // namespace quorvan
