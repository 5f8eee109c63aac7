/*
 * Draws whole maps with draw_map, one variant at a time, and checks the order of the records in
 * the print file, the data file and the console text. The pages of the maps themselves are not
 * spelled out: pages() prints them separately through PRINTMP and CONTUR2, and the tests join them
 * with the lines expected between and after them. Both steps use the same print and layout units,
 * so pages() comes before draw(), which leaves its files open for reading back. Tests that loop
 * over cases end each pass with close_units() and reset the title words where a t-value map may
 * have changed them.
 */
#include "mapper/maps/output_sequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "io/statements.h"
#include "mapper/maps/variants.h"
#include "mapper/print/paper_contour.h"
#include "mapper/print/printed_map.h"
#include "mapper/unit_numbers.h"
#include "tests/mapper/map_run.h"

namespace quorvan {
namespace {

using testing::contains;
using testing::fixture_title;
using testing::title_record;
using Records = std::vector<std::string>;

// A record that holds nothing but a form feed, which starts a new page.
const std::string FF = "\f";

std::string min_max(const char* vmin, const char* vmax) {
  return std::string(19, ' ') + "MIN = " + vmin + "   MAX = " + vmax;
}
std::string key_line(const char* vmin, const char* vmax) {
  return min_max(vmin, vmax) + std::string(25, ' ') + "* INDICATES SIGNIFICANT AT .95 LEVEL";
}
std::string summary(const char* nsig, const char* pct) {
  return std::string(30, ' ') + nsig + " STATIONS WITH SIGNIFICANT T VALUES(" + pct +
         " PERCENT OF ALL STATIONS )";
}

// Takes the left operand by value, so joining leaves the shared record lists unchanged. Both
// operands are standard library types, so the operator is found only because its callers stand in
// this namespace.
Records operator+(Records a, const Records& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// What the printed map and the paper contour map write on their own for the
// fixture's stations: the map of V, its contour map, then the t-value map.
struct Pages {
  Records map, contour, t_map;
};

// Gives each vector a range of its own: CONV has 1 to 5, AVGV 0 to -4, TVAL 10 to 14 and BTVAL 20
// to 24, so a map of the wrong vector shows up in the pages. Three of the five stations are
// marked, in keeping with N_SIG 3 and PCTSIG 60.
class MapSequenceTest : public testing::MapRunTest {
 protected:
  MapSequenceTest() {
    twenty_years();
    run->base.NBASYRS = 30;
    run->base.NBYRLST = 3;
    run->base.BYRLIST[0] = 1900;
    // A negative year closes a range: 1900 to 1928 is 29 years, and the single year 1961 makes the
    // 30 of NBASYRS.
    run->base.BYRLIST[1] = -1928;
    run->base.BYRLIST[2] = 1961;
    run->map.N_SIG = 3;
    run->map.PCTSIG = 60.0F;
    for (std::size_t i = 0; i < 5; ++i) {
      run->map.AVGV[i] = -static_cast<float>(i);
      run->map.TVAL[i] = 10.0F + static_cast<float>(i);
      run->base.BTVAL[i] = 20.0F + static_cast<float>(i);
      run->map.MARKS[i] = i < 3 ? significant_mark() : no_mark();
    }
  }

  // Prints the three pages one by one into a scratch file and returns their records. The same
  // PRINTMP object serves all three, and the contour map works on its blocks, so it is drawn
  // straight after the map of V and before the t-value map.
  Pages pages(const StationVector& V, const StationVector& T) {
    auto p = std::make_unique<PRINTMP>();
    const auto page = [&](const std::function<void()>& write) {
      // The file is opened as a new one, so the page before it has to be gone; closing the unit
      // comes before reading so that the records are complete.
      std::filesystem::remove("PAGE.OUT");
      io::open(PRINT_FILE, "PAGE.OUT", io::Status::new_file);
      write();
      io::close(PRINT_FILE);
      return testing::records_of(testing::read_bytes("PAGE.OUT"));
    };
    io::open(MAP_LAYOUT, "TAPE71.DAT", io::Status::old_file);
    Pages r;
    const MapTitle title = fixture_title();
    const MapTitle t_title = fixture_title(" SIGNIFICA", "NT STATNS ", " .95 LEVEL");
    const std::int32_t n = run->data.NOSTA;
    r.map = page([&] { (*p)(n, run->data.IDS, V, title, run->map.MARKS, 5.2F); });
    // Interval 0.5 and mid-point 2.0 must equal the answers that draw() gives on the console, or
    // the contour pages differ.
    r.contour = page([&] { CONTUR2(p->blocks(), n, 4, 50, 95, V, 0.5F, 2.0F); });
    r.t_map = page([&] { (*p)(n, run->data.IDS, T, t_title, run->map.MARKS, 5.1F); });
    // Frees the layout unit, which draw() opens again.
    io::close(MAP_LAYOUT);
    return r;
  }

  // Draws with a mid-point of 2.00 and an interval of 0.50.
  std::string draw(const MapVariant& k) {
    open_outputs();
    // The mid-point is answered first and the interval second, each after a "y".
    return with_answers("y\n2.\ny\n.5\n", [&] { draw_map(*run, k); });
  }
};

const Records averaged_years = {std::string(19, ' ') + "  20 YEARS AVERAGED: 1930-1949"};
const Records own_years_mapped = {std::string(19, ' ') + "  20 YEARS MAPPED: 1930-1949"};
const Records base_years_mapped = {std::string(19, ' ') + "  30 YEARS MAPPED: 1900-1928 1961"};
// Both lines are indented by 18 blanks, one fewer than the other years lines, with an empty record
// between them.
const Records difference_years = {std::string(18, ' ') + "  20 YEARS: 1930-1949", "",
                                  std::string(18, ' ') + "MINUS BASE MAP OF   30 YEARS: 1900-1928 1961"};

TEST_F(MapSequenceTest, EachKindWritesItsRecordsInTheSequenceOrder) {
  const Records key = {key_line("   1.00", "   5.00"), "", "", ""};
  const Records minmax = {min_max("   1.00", "   5.00"), ""};
  // Follows the years lines: an empty record, the count of significant stations, and the form feed
  // that ends the page.
  const Records closing_of = {"", summary("  3", " 60.0"), FF};
  struct Case {
    const char* name;
    std::function<MapVariant(const quorvan::Run&)> variant;
    std::int32_t NDF;
    const char* heading;
    // Selects BTVAL instead of TVAL for the expected t-value page.
    bool t_map_of_base;
    std::function<Records(const Pages&)> expected;
    // The years records that stand between title and values in the data file. They can be there
    // even when the print file has none, as for the BASE map without degrees of freedom.
    Records data_years;
  };
  const auto closing = [&](const Records& years) { return years + closing_of; };
  // With NDF at 0 there is no t-value map. The BASE map then stops after its contour map, while
  // the original data still gets its years and a form feed but no summary.
  const Case cases[] = {
      {"averaged", averaged_variant, 19, "\r\n\r\n\r\nMAP NUMBER -   1 AVERAGED MAP\r\n", false,
       [&](const Pages& p) {
         return p.map + key + p.contour + closing(averaged_years) + p.t_map +
                closing(averaged_years);
       },
       averaged_years},
      {"single year", single_year_variant, 0, "\r\n\r\n\r\n MAP NUMBER -   1 YEAR - 1930\r\n", false,
       [&](const Pages& p) { return p.map + minmax + p.contour + Records{FF}; }, {}},
      {"stored BASE", stored_base_variant, 29, "\r\n\r\n\r\n MAP OF BASE DATA\r\n", true,
       [&](const Pages& p) {
         // The stored BASE repeats the minimum and maximum after the contour map, which the BASE
         // map below does not.
         return p.map + key + p.contour + minmax + closing(base_years_mapped) + p.t_map +
                closing(base_years_mapped);
       },
       base_years_mapped},
      {"BASE map without degrees of freedom", base_map_variant, 0,
       "\r\n\r\n\r\n MAP OF BASE DATA\r\n", true,
       [&](const Pages& p) { return p.map + key + p.contour; }, base_years_mapped},
      {"BASE map", base_map_variant, 29, "\r\n\r\n\r\n MAP OF BASE DATA\r\n", true,
       [&](const Pages& p) {
         return p.map + key + p.contour + closing(base_years_mapped) + p.t_map +
                closing(base_years_mapped);
       },
       base_years_mapped},
      {"original data without degrees of freedom", original_data_variant, 0,
       "\r\n\r\n MAP NUMBER -   1 ORIGINAL DATA\r\n", false,
       [&](const Pages& p) { return p.map + key + p.contour + own_years_mapped + Records{FF}; },
       own_years_mapped},
      {"difference", difference_variant, 48, "\r\n\r\n\r\nMAP NUMBER -   1 DIFFERENCED DATA\r\n",
       false,
       [&](const Pages& p) {
         return p.map + key + p.contour + closing(difference_years) + p.t_map +
                closing(difference_years);
       },
       difference_years},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first year of the first element supplies the 1930 in the single year heading.
    run->elements.YRSTART[0] = 1930;
    run->map.NDF = c.NDF;
    // Words 5, 6 and 8 here are words 9, 10 and 12 of the map title. A t-value map puts its own
    // text there, so they are set back before the next case.
    for (int w : {5, 6, 8}) run->titles.tw(w) = testing::numbered("WORD ", w + 4);
    const Pages p = pages(run->map.CONV, c.t_map_of_base ? run->base.BTVAL : run->map.TVAL);
    const std::string console = draw(c.variant(*run));
    EXPECT_EQ(print_file(), c.expected(p));
    // Eight blanks, then eleven columns for each value with six decimals.
    Records values = {std::string(8, ' ') + "   1.000000   2.000000   3.000000   4.000000   5.000000"};
    EXPECT_EQ(data_file(), Records{title_record(fixture_title())} + c.data_years + values);
    EXPECT_NE(console.find(c.heading), std::string::npos) << console;
    close_units();
  }
}

// NDF is still 19 and MAPTVAL yes from the fixture, yet the single year variant prints no t-value
// map. Printer 4 puts a form feed record between the minimum and maximum lines and the contour
// map; for 1 and 3 the contour map follows directly.
TEST_F(MapSequenceTest, OnlyTheWideCarriagePrinterSeparatesTheContourMap) {
  for (std::int32_t printer : {1, 3, 4}) {
    SCOPED_TRACE(printer);
    run->settings.IPRINT = Printer{printer};
    const Pages p = pages(run->map.CONV, run->map.TVAL);
    draw(single_year_variant(*run));
    const Records separation = printer == 4 ? Records{FF} : Records{};
    const Records minmax = {min_max("   1.00", "   5.00"), ""};
    EXPECT_EQ(print_file(), p.map + minmax + separation + p.contour + Records{FF});
    close_units();
  }
}

TEST_F(MapSequenceTest, TValueMapOnlyWhenAskedAndWithDegreesOfFreedom) {
  struct Case {
    Flag MAPTVAL;
    std::int32_t NDF;
    bool t_map;
  };
  // One degree of freedom is enough; 0, -1 or a MAPTVAL of no leaves the t-value map out together
  // with its closing lines.
  for (const Case& c : {Case{Flag::yes, 1, true}, Case{Flag::no, 19, false},
                        Case{Flag::yes, 0, false}, Case{Flag::yes, -1, false}}) {
    SCOPED_TRACE(flag_text(c.MAPTVAL).str() + std::to_string(c.NDF));
    run->settings.MAPTVAL = c.MAPTVAL;
    run->map.NDF = c.NDF;
    for (int w : {5, 6, 8}) run->titles.tw(w) = testing::numbered("WORD ", w + 4);
    const Pages p = pages(run->map.CONV, run->map.TVAL);
    draw(averaged_variant(*run));
    const Records closing = averaged_years + Records{"", summary("  3", " 60.0"), FF};
    const Records map = p.map + Records{key_line("   1.00", "   5.00"), "", "", ""} + p.contour + closing;
    EXPECT_EQ(print_file(), c.t_map ? map + p.t_map + closing : map);
    // The t-value map's words stay in the title words until the map's kind
    // puts word 8 back and the next map restores 5 and 6.
    EXPECT_EQ(run->titles.tw(8) == " .95 LEVEL", c.t_map);
    close_units();
  }
}

// The averaged type closes both the contour map and the t-value map with years, summary and form
// feed; the base type and none print the t-value map without any closing. The limits are -4.00 and
// 0.00 because AVGV runs from 0 down to -4.
TEST_F(MapSequenceTest, FormMapsCloseByMapTypeAndTheirDepartureFormRepeatsTheYears) {
  const Records key = {key_line("  -4.00", "   0.00"), "", "", ""};
  const Records minmax = {min_max("  -4.00", "   0.00"), ""};
  const Records closing = averaged_years + Records{"", summary("  3", " 60.0"), FF};
  struct Case {
    MapType MAPTYPE;
    bool normal;
    std::function<Records(const Pages&)> expected;
    Records data_years;
  };
  const Case cases[] = {
      {MapType::averaged, true,
       [&](const Pages& p) { return p.map + key + p.contour + minmax + closing + p.t_map + closing; },
       averaged_years},
      {MapType::averaged, false,
       [&](const Pages& p) {
         // The departure form of an averaged map has the years line once more, between the map and
         // the key.
         return p.map + averaged_years + key + p.contour + minmax + closing + p.t_map + closing;
       },
       averaged_years},
      {MapType::base, false,
       [&](const Pages& p) { return p.map + key + p.contour + minmax + p.t_map; }, {}},
      {MapType::none, true,
       [&](const Pages& p) { return p.map + key + p.contour + minmax + p.t_map; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(map_type_text(c.MAPTYPE).str() + (c.normal ? " normal" : " departure"));
    run->titles.MAPTYPE = c.MAPTYPE;
    for (int w : {5, 6, 8}) run->titles.tw(w) = testing::numbered("WORD ", w + 4);
    // With equal contents in CONV and AVGV, the same expected pages hold whichever of the two a
    // form prints.
    run->map.CONV = run->map.AVGV;
    const Pages p = pages(run->map.AVGV, run->map.TVAL);
    draw(c.normal ? normal_form_variant(*run) : converted_form_variant(*run));
    EXPECT_EQ(print_file(), c.expected(p));
    const Records values = {std::string(8, ' ') +
                            "   0.000000  -1.000000  -2.000000  -3.000000  -4.000000"};
    EXPECT_EQ(data_file(), Records{title_record(fixture_title())} + c.data_years + values);
    close_units();
  }
}

// DIFFLG switches the heading of the converted form between AVERAGED and DIFFERENCED; the normal
// form has a wording of its own.
TEST_F(MapSequenceTest, FormMapHeadingsFollowTheFormAndTheDifferencePass) {
  struct Case {
    bool normal;
    Flag DIFFLG;
    const char* heading;
  };
  const Case cases[] = {
      {true, Flag::no, "\r\n\r\n\r\nMAP NO.   1 DIFFERENCED DATA IN NORMAL FORM\r\n"},
      {false, Flag::no, "\r\n\r\n\r\nMAP NO.   1 AVERAGED DATA\r\n"},
      {false, Flag::yes, "\r\n\r\n\r\nMAP NO.   1 DIFFERENCED DATA\r\n"},
  };
  for (const Case& c : cases) {
    run->settings.DIFFLG = c.DIFFLG;
    const std::string console =
        draw(c.normal ? normal_form_variant(*run) : converted_form_variant(*run));
    EXPECT_NE(console.find(c.heading), std::string::npos) << console;
    close_units();
  }
}

TEST_F(MapSequenceTest, ValuesGoSevenToARecord) {
  struct Case {
    int stations;
    std::size_t value_records;
    std::string last;
  };
  // The number of records is stations / 7 + 1 in whole numbers: 96 gives 13 full records and one
  // of five values, 80 gives 11 and one of three. A multiple of seven ends with a record of only
  // the eight blanks, so 77 gives 12.
  const Case cases[] = {
      {96, 14, std::string(8, ' ') + "  92.000000  93.000000  94.000000  95.000000  96.000000"},
      {77, 12, std::string(8, ' ')},
      {80, 12, std::string(8, ' ') + "  78.000000  79.000000  80.000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stations);
    stations(c.stations);
    draw(single_year_variant(*run));
    const Records records = data_file();
    // One more record for the title; a single year has no years line. The assertion stops the test
    // before the indexing below can run past the end.
    ASSERT_EQ(records.size(), 1 + c.value_records);
    EXPECT_EQ(records[1], std::string(8, ' ') + "   1.000000   2.000000   3.000000   4.000000   "
                                                "5.000000   6.000000   7.000000");
    EXPECT_EQ(records.back(), c.last);
    close_units();
  }
}

TEST_F(MapSequenceTest, ScreenMapsGetTheValuesTitleAndContourParameters) {
  // Differs from the fixture's 5.2, so the check shows that the run's own format code reaches the
  // screen maps.
  run->titles.FMTCODE = 5.1F;
  draw(averaged_variant(*run));
  // The averaged map also prints a t-value map in this setup, but the screen gets just the plot
  // and the contour map of the values.
  ASSERT_EQ(screens.shown.size(), 2U);
  EXPECT_EQ(screens.shown[0].kind, "PREPLOT");
  EXPECT_EQ(screens.shown[1].kind, "PRECONT");
  for (const testing::ShownMap& s : screens.shown) {
    EXPECT_EQ(s.NSTA, 5);
    EXPECT_EQ(s.first, 1.0F);
    EXPECT_EQ(s.TITLE, fixture_title());
    EXPECT_EQ(s.FMTCODE, 5.1F);
  }
  // These are the console answers .5 and 2. passed on to the contour display.
  EXPECT_EQ(screens.shown[1].CINT, 0.5F);
  EXPECT_EQ(screens.shown[1].XMID, 2.0F);
}

TEST_F(MapSequenceTest, DeclinedScreenLeavesOutOnlyTheScreenMaps) {
  run->pass.NOSCRN = true;
  const Pages p = pages(run->map.CONV, run->map.TVAL);
  const std::string console = draw(single_year_variant(*run));
  EXPECT_TRUE(screens.shown.empty());
  EXPECT_NE(console.find("MAP NUMBER -   1 YEAR -"), std::string::npos);
  EXPECT_NE(console.find("***** MAPPING *****"), std::string::npos);
  // Compares only the number of records: the map, two for minimum and maximum, the contour map and
  // the final form feed.
  EXPECT_EQ(print_file().size(), p.map.size() + 2 + p.contour.size() + 1);
}

TEST_F(MapSequenceTest, NoScreenDisplayMeansNoScreenMaps) {
  // A null pointer stands for a run without a display; the map must still print through to its
  // last form feed.
  run->screens = nullptr;
  const std::string console = draw(single_year_variant(*run));
  EXPECT_NE(console.find("***** MAPPING *****"), std::string::npos);
  EXPECT_EQ(print_file().back(), FF);
}

}  // namespace
}  // namespace quorvan
