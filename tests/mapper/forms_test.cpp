/*
 * Checks how the chosen map form decides the number format, the title words and the extra maps of
 * a pass. Each test puts the form's flags and the variable into a Run, calls one step on it and
 * reads back the Run together with the run log, print file, data file or recorded screens. The log
 * must be open before the title words are set, because that step writes to it. The tests of the
 * drawing step start from five prepared stations and feed it blank answers.
 */
#include "mapper/maps/forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/run_errors.h"
#include "mapper/unit_numbers.h"
#include "tests/mapper/map_run.h"

namespace quorvan {
namespace {

using testing::count_with;
using Records = std::vector<std::string>;

// The constants below fill these flags by position, so the order of the fields matters. Flags left
// out of a list stay no; normal, for example, sets only the second one, NORM.
struct Form {
  Flag DEFAULT = Flag::no;
  Flag NORM = Flag::no;
  Flag DEPART = Flag::no;
  Flag NONDPT = Flag::no;
  Flag METRIC = Flag::no;
};
const Form default_form{Flag::yes, Flag::no, Flag::no, Flag::no, Flag::yes};
const Form normal{Flag::no, Flag::yes};
const Form departure{Flag::no, Flag::no, Flag::yes};
const Form metric_departure{Flag::no, Flag::no, Flag::yes, Flag::no, Flag::yes};
const Form untransformed{Flag::no, Flag::no, Flag::no, Flag::yes};
const Form metric_untransformed{Flag::no, Flag::no, Flag::no, Flag::yes, Flag::yes};

class MapFormsTest : public testing::MapRunTest {
 protected:
  // The variable goes both into the settings, as the one asked for, and into the data, as the one
  // read from the files. Here the two always agree.
  void form(const Form& f, const char* variable) {
    PassSettings& s = run->settings;
    s.DEFAULT = f.DEFAULT;
    s.NORM = f.NORM;
    s.DEPART = f.DEPART;
    s.NONDPT = f.NONDPT;
    s.METRIC = f.METRIC;
    s.CLIVAR = variable;
    run->data.TCLIVAR = variable;
  }
};

TEST_F(MapFormsTest, PassFormatCodeByVariableAndForm) {
  struct Case {
    const char* variable;
    Form f;
    float code;
  };
  // Temperature keeps 5.2 in the forms tried. For precipitation, millimetres get one decimal fewer
  // than inches: 5.1 against 5.2 for departures, 5.0 against 5.1 for untransformed values.
  const Case cases[] = {
      {"T", default_form, 5.2F}, {"T", normal, 5.2F},          {"T", untransformed, 5.2F},
      {"R", default_form, 5.1F}, {"R", normal, 5.2F},          {"R", metric_departure, 5.1F},
      {"R", departure, 5.2F},    {"R", metric_untransformed, 5.0F}, {"R", untransformed, 5.1F},
  };
  for (const Case& c : cases) {
    form(c.f, c.variable);
    // Cleared so that a code left by the case before cannot pass for this one's.
    run->titles.FMTCODE = 0.0F;
    set_pass_format_code(*run);
    EXPECT_EQ(run->titles.FMTCODE, c.code) << c.variable << flag_text(c.f.DEPART).view()
                                         << flag_text(c.f.NONDPT).view()
                                         << flag_text(c.f.METRIC).view();
  }
}

TEST_F(MapFormsTest, TitleWordsOfThePassNameDataSeasonStationsUnitsAndForm) {
  run->data.NCHRON = 65;
  run->data.SEASN6 = "ANNUAL";
  run->data.STTXT = "SYNTHETIC";
  struct Case {
    const char* variable;
    Form f;
    int stations;
    const char* words;  // title words 2 to 7
    float FORMOUT;
  };
  // Each title word is ten characters wide, so the six words make 60 characters, and a phrase such
  // as PERCENT OF MEAN runs over from word 5 into word 6. FORMOUT is -1 for the default
  // precipitation form, 1 for untransformed values and 0 for the other forms, the default
  // temperature form among them.
  const Case cases[] = {
      {"R", default_form, 96, " RECON 65CHRN ANNUAL PRECIP-96 PERCENT OF MEAN     SYNTHETIC", -1.0F},
      {"T", default_form, 77, " RECON 65CHRN ANNUAL TEMP-77   DEG C    ANOMALY    SYNTHETIC", 0.0F},
      {"T", normal, 9, " RECON 65CHRN ANNUAL TEMP- 9   STANDARDIZED UNITS  SYNTHETIC", 0.0F},
      {"R", metric_departure, 96, " RECON 65CHRN ANNUAL PRECIP-96 MM.       ANOMALY   SYNTHETIC", 0.0F},
      {"R", departure, 96, " RECON 65CHRN ANNUAL PRECIP-96 IN.       ANOMALY   SYNTHETIC", 0.0F},
      {"T", departure, 77, " RECON 65CHRN ANNUAL TEMP-77   DEG F.    ANOMALY   SYNTHETIC", 0.0F},
      {"T", metric_untransformed, 77, " RECON 65CHRN ANNUAL TEMP-77   DEG C.   DENORMLIZD SYNTHETIC", 1.0F},
      {"R", untransformed, 96, " RECON 65CHRN ANNUAL PRECIP-96 IN.      DENORMLIZD SYNTHETIC", 1.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    form(c.f, c.variable);
    stations(c.stations);
    run->pass.FORMOUT = 0.0F;
    // Words 1 and 8 start with old text because setting the words must also blank these two.
    run->titles.tw(1) = "OLD";
    run->titles.tw(8) = "OLD";
    io::open(RUN_LOG, "LOG", io::Status::new_file);
    set_title_words(*run);
    const TitleForm& t = run->titles;
    std::string words;
    for (int w = 2; w <= 7; ++w) words += t.tw(w).str();
    EXPECT_EQ(words, c.words);
    EXPECT_EQ(t.tw(1), TitleWord());
    EXPECT_EQ(t.tw(8), TitleWord());
    EXPECT_EQ(run->pass.FORMOUT, c.FORMOUT);
    // The units, the form word and FORMOUT must also be in the saved fields, equal to the values
    // just set.
    EXPECT_EQ(t.TWSAV5, t.tw(5));
    EXPECT_EQ(t.TWSAV6, t.tw(6));
    EXPECT_EQ(t.FORMSAV, c.FORMOUT);
    EXPECT_EQ(run_log(), Records{std::string("       ----DEFAULT MAPS REQUESTED? ") +
                                    (c.f.DEFAULT == Flag::yes ? "YES" : "NO ")});
    // The next case opens LOG as a new file, so this one must be gone first.
    std::filesystem::remove(dir / "LOG");
  }
  // The settings of the last case still stand; only the number of chronologies changes. It is
  // right-aligned, so 5 gives two blanks before the digit.
  run->data.NCHRON = 5;
  io::open(RUN_LOG, "LOG", io::Status::new_file);
  set_title_words(*run);
  EXPECT_EQ(run->titles.tw(2), " RECON  5C");
}

TEST_F(MapFormsTest, NoFormChosenStopsTheRun) {
  form(Form{Flag::no, Flag::no, Flag::no, Flag::no}, "T");
  io::open(RUN_LOG, "LOG", io::Status::new_file);
  EXPECT_THROW(set_title_words(*run), RunStop);
  // The error line naming all four flags comes before the stop line, and a flag of no shows as
  // three characters, "NO" and a blank.
  EXPECT_EQ(run_log(), (Records{" *****ERROR--DEFAULT= NO  BUT NORM= NO  DEPART= NO  AND NONDPT = NO ",
                                "0STOP QUORVAN   --NO MAP TYP  ERROR FLAG=     8"}));
}

// Flags that no dialogue set show as what they hold: three zero bytes.
TEST_F(MapFormsTest, NeverSetFlagsShowAsZeroBytesInTheFormError) {
  form(Form{Flag::unset, Flag::unset, Flag::unset, Flag::unset}, "T");
  io::open(RUN_LOG, "LOG", io::Status::new_file);
  EXPECT_THROW(set_title_words(*run), RunStop);
  // Built from a count, since a literal would end at its first zero byte.
  const std::string unset(3, '\0');
  EXPECT_EQ(run_log()[0], " *****ERROR--DEFAULT= " + unset + " BUT NORM= " + unset +
                              " DEPART= " + unset + " AND NONDPT = " + unset);
}

// The tail on a map its kind has made: five stations, calibration means of
// 10 and spreads of 2 (inches or degrees F), values 0.5 to 2.5.
class CommonTailTest : public MapFormsTest {
 protected:
  // The values are 0.5, 1.0, 1.5, 2.0 and 2.5. With a spread of 2 a departure is twice the value,
  // so the expected numbers below can be worked out by hand. The output files are opened last,
  // once the map is ready.
  CommonTailTest() {
    for (std::size_t i = 0; i < 5; ++i) {
      run->data.XMEAN[i] = 10.0F;
      run->data.XSD[i] = 2.0F;
      run->map.AVGV[i] = 0.5F * static_cast<float>(i + 1);
      run->map.TVAL[i] = 3.0F;
    }
    twenty_years();
    run->map.N_SIG = 5;
    run->map.PCTSIG = 100.0F;
    open_outputs();
  }
  // Supplies two blank answers for each form map and returns what the console showed. A t-value
  // map that follows a form map needs no more than that pair.
  std::string tail(int maps_drawn) {
    return with_answers(std::string(static_cast<std::size_t>(2 * maps_drawn), '\n'),
                        [&] { draw_form_maps(*run); });
  }
};

const std::string averaged_years = std::string(19, ' ') + "  20 YEARS AVERAGED: 1930-1949";

// No answers are supplied, and the console, print file and data file must all stay empty.
TEST_F(CommonTailTest, DefaultFormDrawsNothingMore) {
  form(default_form, "R");
  run->titles.MAPTYPE = MapType::averaged;
  EXPECT_EQ(tail(0), "");
  EXPECT_TRUE(print_file().empty());
  EXPECT_TRUE(data_file().empty());
}

TEST_F(CommonTailTest, NormalFormOfASingleYearHasNoYearsSummaryOrPageEnd) {
  form(normal, "T");
  run->titles.MAPTYPE = MapType::none;
  // A single year has its year in word 8 instead of a period of averaging. It must reach the data
  // title as the last word, and word 8 must be blank once the tail is done.
  run->titles.tw(8) = "  1950    ";
  run->map.NDF = 0;
  const std::string console = tail(1);
  EXPECT_NE(console.find("MAP NO.   1 DIFFERENCED DATA IN NORMAL FORM"), std::string::npos);
  const Records data = data_file();
  // Just a title and a record of values: the years line that an averaged map puts between them is
  // missing.
  ASSERT_EQ(data.size(), 2U);
  // The title consists of ten-character words, so position 80 is the start of word 9, where the
  // units and form begin.
  EXPECT_EQ(data[0].substr(80), " STANDARDIZED UNITS WORD 11     1950    ");
  EXPECT_EQ(data[1], std::string(8, ' ') + "   0.500000   1.000000   1.500000   2.000000   2.500000");
  const Records print = print_file();
  EXPECT_EQ(count_with(print, "STATIONS WITH SIGNIFICANT"), 0U);
  EXPECT_EQ(count_with(print, "\f"), 0U);
  // The print file ends in an empty record where an averaged map ends in a form feed.
  EXPECT_EQ(print.back(), "");
  EXPECT_EQ(print[print.size() - 2], std::string(19, ' ') + "MIN =    0.50   MAX =    2.50");
  EXPECT_EQ(run->titles.tw(8), TitleWord());
}

TEST_F(CommonTailTest, DepartureFormOfAnAverageRepeatsItsYearsUnderThePrintedMap) {
  form(departure, "T");
  run->titles.MAPTYPE = MapType::averaged;
  // Without the t-value map the counts of the years line below belong to the form map alone.
  run->settings.MAPTVAL = Flag::no;
  const std::string console = tail(1);
  EXPECT_NE(console.find("MAP NO.   1 AVERAGED DATA\r\n"), std::string::npos);
  const Records data = data_file();
  ASSERT_EQ(data.size(), 3U);
  EXPECT_EQ(data[0].substr(80, 20), " DEG F     ANOMALY  ");
  EXPECT_EQ(data[1], averaged_years);
  // Departures in degrees F: the spread of 2 times the value.
  EXPECT_EQ(data[2], std::string(8, ' ') + "   1.000000   2.000000   3.000000   4.000000   5.000000");
  const Records print = print_file();
  EXPECT_EQ(count_with(print, averaged_years), 2U);
  EXPECT_EQ(print.back(), "\f");
}

TEST_F(CommonTailTest, TValueMapOfAFormMapCarriesItsOwnWords) {
  form(departure, "R");
  run->titles.MAPTYPE = MapType::averaged;
  tail(1);
  // The form map and its t-value map. Indexes 8 and 9 of TITLE are words 9 and 10; the first value
  // is 2 x 0.5 = 1 inch.
  ASSERT_EQ(screens.shown.size(), 2U);
  EXPECT_EQ(screens.shown[0].TITLE[8], " IN.      ");
  EXPECT_EQ(screens.shown[0].TITLE[9], " ANOMALY  ");
  EXPECT_EQ(screens.shown[0].first, 1.0F);
  const Records print = print_file();
  EXPECT_EQ(count_with(print, "TITLE 1   TITLE 2   TITLE 3   TITLE 4   WORD 5    WORD 6    WORD 7"
                              "    WORD 8     SIGNIFICANT STATNS WORD 11    .95 LEVEL"),
            1U);
  // Two from the form map, as in the test above, and one from the t-value map.
  EXPECT_EQ(count_with(print, averaged_years), 3U);
  EXPECT_EQ(count_with(print, "\f"), 2U);
  EXPECT_EQ(run->titles.tw(8), TitleWord());
}

TEST_F(CommonTailTest, DifferencePassUntransformedMapShowsTheDifferenceInTheUnits) {
  form(metric_untransformed, "R");
  run->settings.DIFFLG = Flag::yes;
  // 5.0 is the code for untransformed millimetres. The difference map must raise it to 5.1, and
  // the screen must already be drawn with the new code.
  run->titles.FMTCODE = 5.0F;
  run->titles.MAPTYPE = MapType::difference;
  run->base.NBASYRS = 30;
  run->base.NBYRLST = 1;
  run->base.BYRLIST[0] = 1931;
  for (std::size_t i = 0; i < 5; ++i) run->map.DIFV[i] = -0.25F * static_cast<float>(i);
  const std::string console = tail(1);
  EXPECT_NE(console.find("MAP NO.   1 DIFFERENCED DATA\r\n"), std::string::npos);
  EXPECT_EQ(run->titles.FMTCODE, 5.1F);
  ASSERT_FALSE(screens.shown.empty());
  EXPECT_EQ(screens.shown[0].FMTCODE, 5.1F);
  const Records data = data_file();
  ASSERT_EQ(data.size(), 5U);
  EXPECT_EQ(data[0].substr(80, 20), " MM.      DENORMLIZD");
  EXPECT_EQ(data[1], std::string(18, ' ') + "  20 YEARS: 1930-1949");
  EXPECT_EQ(data[3], std::string(18, ' ') + "MINUS BASE MAP OF   30 YEARS: 1931");
  // 25.4 x (mean + spread x difference) less 25.4 x mean.
  EXPECT_EQ(data[4], std::string(8, ' ') + "   0.000000 -12.699997 -25.399994 -38.100006 -50.800003");
}

TEST_F(CommonTailTest, DifferencePassTemperatureInDegreesCTakesOffTheConvertedMean) {
  form(metric_untransformed, "T");
  run->settings.DIFFLG = Flag::yes;
  run->titles.MAPTYPE = MapType::difference;
  run->map.DIFV.fill(0.0F);
  tail(1);
  EXPECT_EQ(run->titles.FMTCODE, 5.2F);
  // 5/9 x (10 - 32) less (10 x 0.55556 - 17.78): what the two factors leave.
  const float left = 5.0F / 9.0F * 10.0F - 17.777779F - (10.0F * 0.55556F - 17.78F);
  // With a difference of zero only the mismatch of the two conversions is left: about -12.2222
  // less -12.2244, or 0.0022. Using one conversion for both sides would give 0 and fail the next
  // line.
  EXPECT_NEAR(run->map.CONV[0], left, 1e-6);
  EXPECT_GT(run->map.CONV[0], 0.002F);
}

}  // namespace
}  // namespace quorvan
