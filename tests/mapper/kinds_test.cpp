/*
 * Drives make_map through whole runs and checks the outcome in three places: the fields left in
 * the shared run object, the records of the data, print and log files, and the captured console
 * text. A test opens the outputs, sets the year elements with periods(), calls make(), and then
 * reads the files back. Table-driven tests repeat that cycle on one run object, so a setting
 * changed by one case stays in force until something resets it. A second fixture builds on the
 * first and prepares a stored base map, so that its display can be tested apart from the requested
 * map.
 */
#include "mapper/maps/kinds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "io/run_errors.h"
#include "mapper/unit_numbers.h"
#include "tests/mapper/map_run.h"

namespace quorvan {
namespace {

using testing::contains;
using testing::count_with;
using Records = std::vector<std::string>;

// A pass without difference maps in the default form, temperature in
// degrees C, over the years 1900 to 1961. Every station's value in a year is
// its station number plus a tenth of the year's distance from 1950, and a
// calibration spread of 1.8 degrees F turns one normalised unit into one
// degree C.
class MapKindsTest : public testing::MapRunTest {
 protected:
  MapKindsTest() {
    degrees_c_1900_to_1961([](int s, int y) {
      return static_cast<float>(s) + static_cast<float>(y - 1950) / 10.0F;
    });
    open_outputs();
  }

  // Makes the map, answering every contour dialogue with the defaults.
  std::string make(int maps_drawn = 1) {
    // Two empty lines are supplied per map expected. With maps_drawn at 0 the input is empty,
    // which suits cases where no dialogue should start.
    return with_answers(std::string(static_cast<std::size_t>(2 * maps_drawn), '\n'),
                        [&] { make_map(*run); });
  }
};

TEST_F(MapKindsTest, SingleYearMapsTheYearsRowWhenItLiesInTheData) {
  struct Case {
    int year;
    bool made;
  };
  // Both end years count as inside the data, so 1900 and 1961 must be made while their outer
  // neighbours 1899 and 1962 are refused.
  for (const Case c : {Case{1950, true}, Case{1900, true}, Case{1961, true}, Case{1899, false},
                       Case{1962, false}}) {
    SCOPED_TRACE(c.year);
    open_outputs();
    periods({{c.year, 1}});
    // The marks start out set, so finding MARKS[0] cleared afterwards shows that a single-year map
    // resets them rather than leaving an earlier map's marks.
    run->map.MARKS.fill(significant_mark());
    const std::string console = make();
    const Records data = data_file();
    const Records log = run_log();
    // Checked before the branch because the year goes into title word 8 even when the map is then
    // skipped.
    EXPECT_EQ(run->titles.tw(8), TitleWord(std::string_view("  " + std::to_string(c.year) + "    ")));
    if (c.made) {
      ASSERT_EQ(data.size(), 2U);
      EXPECT_EQ(data[0].substr(110), run->titles.tw(8).str());
      // Station 1 has the value 1 plus its tenths: 1900 gives 1 - 5.0 = -4.0 and 1961 gives 1 +
      // 1.1 = 2.1.
      const float v = 1.0F + static_cast<float>(c.year - 1950) / 10.0F;
      // Eleven columns for the number plus the terminating null.
      char expected[12];
      std::snprintf(expected, sizeof expected, "%11.6f", static_cast<double>(v));
      EXPECT_EQ(data[1].substr(8, 11), expected);
      EXPECT_EQ(run->map.MARKS[0], no_mark());
      EXPECT_EQ(run->map.NYEARS, 1);
      EXPECT_EQ(run->map.NDF, 0);
      EXPECT_EQ(print_file().back(), "\f");
      EXPECT_TRUE(log.empty());
    } else {
      EXPECT_TRUE(data.empty());
      EXPECT_TRUE(print_file().empty());
      EXPECT_EQ(log, Records{" *****ERROR--" + std::to_string(c.year) +
                             " NOT BETWEEN 1900 AND 1961  MAP NUMBER -    1 WILL BE SKIPPED.  "});
      EXPECT_EQ(console, "");
    }
    close_units();
  }
}

TEST_F(MapKindsTest, OnlyOneElementOfOneYearIsASingleYearMap) {
  struct Case {
    std::vector<std::pair<int, int>> periods;
    Flag AVGFLG;
    std::int32_t NDF;
  };
  // The second row has one element but two years, and the third two elements of one year each;
  // either is enough for averaging. The last row names 1950 twice, and the repeat counts as a
  // second year, so NDF is 2 - 1 = 1.
  const Case cases[] = {
      {{{1950, 1}}, Flag::no, 0},
      {{{1950, 2}}, Flag::yes, 1},
      {{{1950, 1}, {1960, 1}}, Flag::yes, 1},
      {{{1950, 1}, {1950, 1}}, Flag::yes, 1},
  };
  for (const Case& c : cases) {
    open_outputs();
    periods(c.periods);
    make();
    EXPECT_EQ(run->map.AVGFLG, c.AVGFLG);
    EXPECT_EQ(run->map.NDF, c.NDF);
    close_units();
  }
}

TEST_F(MapKindsTest, AveragedMapMarksTheStationsBeyondTheCriticalValue) {
  stations(77);
  // Stations 1 to 10 hold 2.0 in every year, the others swing about zero.
  for (int s = 1; s <= 77; ++s) {
    // Years map to rows counted from 1: 1900 is row 1 and 1961 is row 62.
    for (int y = 1900; y <= 1961; ++y) {
      run->data.RECON.at(y - 1899, s) = s <= 10 ? 2.0F : (y % 2 == 0 ? 1.0F : -1.0F);
    }
  }
  // The elements add up to 30 + 1 + 2 = 33 years, hence 32 degrees of freedom. 1940 and 1941 also
  // lie within 1930-1959 and are counted again. For the swinging stations the even and odd years
  // cancel except for 1961, which leaves a mean of -1/33, far from significant.
  periods({{1930, 30}, {1961, 1}, {1940, 2}});
  const std::string console = make();
  const MapValues& m = run->map;
  EXPECT_EQ(m.NYEARS, 33);
  EXPECT_EQ(m.NDF, 32);
  EXPECT_EQ(m.N_SIG, 10);
  // 10 of 77 stations is 12.987013 percent, which the printed line below rounds to 13.0.
  EXPECT_EQ(m.PCTSIG, 12.987013F);
  // MARKS counts from 0, so these two entries are station 10, the last constant one, and station
  // 11, the first swinging one.
  EXPECT_EQ(m.MARKS[9], significant_mark());
  EXPECT_EQ(m.MARKS[10], no_mark());
  EXPECT_EQ(run->titles.MAPTYPE, MapType::averaged);
  EXPECT_EQ(run->titles.tw(1), "  AVERAGED");
  EXPECT_EQ(run->titles.tw(8), TitleWord());
  const std::string years = std::string(19, ' ') + "  33 YEARS AVERAGED: 1930-1959 1961 1940-1941";
  const Records data = data_file();
  EXPECT_EQ(data[0].substr(40, 10), "  AVERAGED");
  EXPECT_EQ(data[1], years);
  EXPECT_EQ(data.size(), 2U + 12U);
  const Records print = print_file();
  // Once under the map and once under its t-value map.
  EXPECT_EQ(count_with(print, years), 2U);
  EXPECT_EQ(count_with(print, std::string(30, ' ') +
                                  " 10 STATIONS WITH SIGNIFICANT T VALUES( 13.0 PERCENT OF ALL "
                                  "STATIONS )"),
            2U);
  EXPECT_NE(console.find("MAP NUMBER -   1 AVERAGED MAP"), std::string::npos);
}

TEST_F(MapKindsTest, AveragedMapWithoutDegreesOfFreedomHasNoMarksAndNoTValueMap) {
  // An element of zero years is accepted and adds nothing. The total stays at one year, but having
  // two elements still makes this an averaged map, now with 1 - 1 = 0 degrees of freedom.
  periods({{1950, 1}, {1960, 0}});
  make();
  EXPECT_EQ(run->map.NDF, 0);
  EXPECT_EQ(run_log().front(), " MAP NO.    1 NDF=    0 NYEARS=    1 T VALUES WILL NOT BE MAPPED *****");
  const Records print = print_file();
  EXPECT_EQ(count_with(print, "  0 STATIONS WITH SIGNIFICANT T VALUES(  0.0 PERCENT"), 1U);
  EXPECT_EQ(count_with(print, " SIGNIFICANT STATNS "), 0U);
}

TEST_F(MapKindsTest, AveragedMapsWriteTheirBaseRecordsToTheirUnit) {
  struct Case {
    io::Unit unit;
    MapType type;
    const char* header_type;  // as the header record shows it
    std::vector<std::pair<int, int>> periods;
    std::size_t records;
  };
  const Case cases[] = {
      {RUN_LOG, MapType::averaged, "AVG ", {{1950, 3}}, 5},
      {base_file_unit(1), MapType::averaged, "AVG ", {{1950, 3}}, 5},
      {base_file_unit(2), MapType::base, "BASE", {{1950, 3}}, 5},
      // A single year writes none, and its saved file stays empty.
      {base_file_unit(1), MapType::none, "    ", {{1950, 1}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit.number());
    open_outputs();
    // The cases share one directory, so a file left by the previous case has to go before this
    // case's records are counted.
    std::filesystem::remove(dir / "SAVED.DAT");
    if (c.unit != RUN_LOG) io::open(c.unit, "SAVED.DAT", io::Status::new_file);
    run->settings.BASUNIT = c.unit;
    // The type persists in the run between cases. Without this reset the single-year row would
    // still see the base type set by the row before it.
    run->titles.MAPTYPE = MapType::none;
    periods(c.periods);
    make();
    const Records base = c.unit == RUN_LOG ? run_log() : records("SAVED.DAT", c.unit);
    ASSERT_EQ(base.size(), c.records);
    EXPECT_EQ(run->titles.MAPTYPE, c.type);
    if (c.records == 0) continue;
    // Four columns of type followed by the year count in five.
    EXPECT_EQ(base[0].substr(31, 9), std::string(c.header_type) + "    3");
    EXPECT_EQ(base[1], "    3 YEARS MAPPED:     2 1950-1952");
    // Station 1 holds 1.0, 1.1 and 1.2 in 1950 to 1952, so its mean is 1.1; each further station
    // lies one higher.
    EXPECT_EQ(base[2], "     1.1000    2.1000    3.1000    4.1000    5.1000");
    close_units();
  }
}

TEST_F(MapKindsTest, MapsThatCannotBeMadeWriteOnlyTheirReason) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> periods;
    std::int32_t NSUB;
    std::string log;
  };
  // The elements are checked over their whole length: 1960 with 3 years runs to 1962, and that is
  // the year reported, not the starting year.
  const Case cases[] = {
      {"a year before the data", {{1950, 5}, {1899, 2}}, 2,
       " *****ERROR DETECTED BY SUBROUTINE AVERAGE  1899 NOT BETWEEN  1900 AND  1961  MAP NO    1 "
       "SKIPPED "},
      {"a year after the data", {{1960, 3}}, 1,
       " *****ERROR DETECTED BY SUBROUTINE AVERAGE  1962 NOT BETWEEN  1900 AND  1961  MAP NO    1 "
       "SKIPPED "},
      {"no elements", {{1950, 1}}, 0,
       " *****ERROR--   0 ELEMENTS NOT BETWEEN 1 AND 50  MAP NUMBER -    1 WILL BE SKIPPED.  "},
      {"more elements than a map holds", {{1950, 1}}, 51,
       " *****ERROR--  51 ELEMENTS NOT BETWEEN 1 AND 50  MAP NUMBER -    1 WILL BE SKIPPED.  "},
      {"a negative number of years", {{1950, 3}, {1940, -2}}, 2,
       " *****ERROR--ELEMENT  2 HAS  -2 YEARS  MAP NUMBER -    1 WILL BE SKIPPED.  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open_outputs();
    periods(c.periods);
    // Set after periods() so that the count can disagree with the list, which is how 0 and 51
    // elements are reached with only one element given.
    run->elements.NSUB = c.NSUB;
    EXPECT_EQ(make(), "");
    EXPECT_EQ(run_log(), Records{c.log});
    EXPECT_TRUE(data_file().empty());
    EXPECT_TRUE(print_file().empty());
    close_units();
  }
}

TEST_F(MapKindsTest, AveragingBeyondTheMatrixStopsTheRun) {
  // 1500 plus 462 years still ends in 1961, so the period 1930-1959 lies inside the data and only
  // the size limit of 361 years can stop the run. Unlike a bad period, this ends the run with
  // RunStop instead of skipping one map.
  run->data.FIRSTYR = 1500;
  run->data.NYRREC = 462;
  periods({{1930, 30}});
  EXPECT_THROW(make(), RunStop);
  EXPECT_EQ(run_log(),
            (Records{" *****ERROR--DATA ARRAY TOO SMALL, NO. OF YEARS OF RECON=  462 GREATER THAN  361",
                     "0STOP QUORVAN   --SUB AVERAG  ERROR FLAG=    99"}));
}

TEST_F(MapKindsTest, ConversionFaultsSkipTheMapUnlessPrecipitationCanBeZeroed) {
  // Percent of the mean: a station whose calibration mean is below zero
  // converts below zero.
  run->data.XMEAN[0] = -1.0F;
  run->data.XSD[0] = 1.0F;
  struct Case {
    const char* variable;
    std::vector<std::pair<int, int>> periods;
    bool made;
  };
  // Each variable runs with one year and with three, so both the single-year and the averaging
  // path meet the failed conversion. For R the value becomes zero and the map is made; for T the
  // map is skipped.
  for (const Case& c : {Case{"R", {{1950, 1}}, true}, Case{"R", {{1950, 3}}, true},
                        Case{"T", {{1950, 1}}, false}, Case{"T", {{1950, 3}}, false}}) {
    SCOPED_TRACE(std::string(c.variable) + std::to_string(c.periods[0].second));
    open_outputs();
    run->data.TCLIVAR = c.variable;
    run->pass.FORMOUT = -1.0F;
    periods(c.periods);
    make();
    const Records log = run_log();
    const Records data = data_file();
    if (c.made) {
      EXPECT_EQ(run->map.CONV[0], 0.0F);
      EXPECT_EQ(data.back().substr(8, 11), "   0.000000");
      EXPECT_EQ(count_with(log, "CONVERT"), 0U);
    } else {
      EXPECT_TRUE(data.empty());
      EXPECT_TRUE(contains(log, " *****ERROR FROM SUBROUTINE CONVERT, IERROR=  2 MAP NUMBER -    1 "
                                "WILL BE SKIPPED"));
    }
    close_units();
  }
}

class StoredBaseTest : public MapKindsTest {
 protected:
  StoredBaseTest() {
    PassSettings& s = run->settings;
    s.DIFFLG = Flag::yes;
    s.RBASMAP = Flag::yes;
    s.MAPBASE = Flag::yes;
    s.DEFAULT = Flag::no;
    s.NORM = Flag::yes;
    // The pass starts at map 3, so the display has to depend on MAPNO matching FIRSTMAP and not on
    // map number 1.
    run->pass.FIRSTMAP = 3;
    run->pass.MAPNO = 3;
    // FORMOUT differs from FORMSAV on purpose: a test can then see that the saved form is put back
    // once the base has been shown.
    run->pass.FORMOUT = 1.0F;
    run->titles.FORMSAV = 0.0F;
    run->titles.TWSAV5 = "SAVED 9";
    run->titles.TWSAV6 = "SAVED 10";
    run->titles.tw(1) = " BASE MAP ";
    run->titles.MAPTYPE = MapType::base;
    run->base.NBASYRS = 30;
    run->base.NBYRLST = 2;
    run->base.BYRLIST[0] = 1931;
    // A negative entry closes the range opened by the entry before it, so 1931 and -1960 print as
    // 1931-1960, the 30 years of NBASYRS.
    run->base.BYRLIST[1] = -1960;
    for (std::size_t i = 0; i < 5; ++i) run->base.BASEV[i] = 0.5F * static_cast<float>(i);
    // What the BASE file's reading left for its display: a t-value map.
    run->map.NDF = 29;
    // The map's own year lies outside the data, so the map is skipped and
    // the display is all that is drawn.
    periods({{1800, 1}});
  }
};

TEST_F(StoredBaseTest, FirstMapOfThePassShowsTheStoredBaseWhenAskedFor) {
  const std::string console = make();
  EXPECT_NE(console.find("MAP OF BASE DATA"), std::string::npos);
  EXPECT_EQ(count_with(print_file(), " SIGNIFICANT STATNS "), 1U);
  const Records data = data_file();
  ASSERT_EQ(data.size(), 3U);
  EXPECT_EQ(data[0].substr(40, 10), " BASE MAP ");
  EXPECT_EQ(data[1], std::string(19, ' ') + "  30 YEARS MAPPED: 1931-1960");
  EXPECT_EQ(data[2], std::string(8, ' ') + "   0.000000   0.500000   1.000000   1.500000   2.000000");
  // After the display the titles are ready for the pass's own maps: words 5 and 6 come back from
  // their saved copies, while word 1 and the map type are cleared.
  const TitleForm& t = run->titles;
  EXPECT_EQ(t.tw(1), TitleWord());
  EXPECT_EQ(t.tw(5), "SAVED 9");
  EXPECT_EQ(t.tw(6), "SAVED 10");
  EXPECT_EQ(t.MAPTYPE, MapType::none);
  EXPECT_EQ(run->pass.FORMOUT, 0.0F);
}

TEST_F(StoredBaseTest, NoDisplayUnlessAskedForOnTheFirstMapAndConverted) {
  struct Case {
    const char* name;
    std::function<void(quorvan::Run&)> change;
  };
  const Case cases[] = {
      {"not asked for", [](quorvan::Run& r) { r.settings.MAPBASE = Flag::no; }},
      {"conversion failed", [](quorvan::Run& r) { r.base.display_failed = true; }},
      {"a later map", [](quorvan::Run& r) { r.pass.MAPNO = 4; }},
      {"no saved file", [](quorvan::Run& r) { r.settings.RBASMAP = Flag::no; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open_outputs();
    quorvan::Run& r = *run;
    // Each case switches off one condition on the shared run, so all four are restored first;
    // otherwise an earlier case's change could be what suppresses the display.
    r.settings.MAPBASE = Flag::yes;
    r.settings.RBASMAP = Flag::yes;
    r.base.display_failed = false;
    r.pass.MAPNO = 3;
    c.change(r);
    EXPECT_EQ(make(0), "");
    EXPECT_TRUE(data_file().empty());
    // The requested map is still attempted and refused for its year. Only a fragment is matched,
    // since the map number in use differs between cases.
    EXPECT_EQ(count_with(run_log(), "1800 NOT BETWEEN"), 1U);
    close_units();
  }
}

}  // namespace
}  // namespace quorvan
