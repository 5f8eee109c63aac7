/*
 * Plots whole station maps through scrplot on a FakeScreen, draws contour legends through
 * drawlegend, and checks pixels and recorded texts. locate writes station.lst and fills ids, which
 * plot hands to scrplot with the values and marks, so locate has to come first; record and
 * centre_colour then tell where a station landed and in what colour. Pictures can be examined
 * after scrplot returns, because restoring the text mode on the FakeScreen changes the mode and
 * leaves the pixels.
 */
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "display/display.h"
#include "display/legend.h"
#include "display_fakes.h"

namespace quorvan::display {
namespace {

using namespace testing;  // the display fakes

struct Place {
  std::string lat;
  std::string lon;
};

class StationMap : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    // A mask of code 00 draws nothing, so the tests see stations and legend alone; without the
    // file scrplot would stop with -3.
    write_file("statmask.bmp", mask_of(0x00));
  }

  // Station k is "STATION" + two digits; a place without a latitude is left
  // out of station.lst.
  void locate(const std::vector<Place>& places) {
    std::string lines;
    // Cleared so that a test can call locate again. A place without a latitude still gets its id,
    // which keeps index k the same in ids, values and records.
    ids.clear();
    for (std::size_t k = 0; k < places.size(); ++k) {
      const std::string id = "STATION" + std::string(k < 10 ? "0" : "") + std::to_string(k) + "X";
      ids.emplace_back(id);
      if (!places[k].lat.empty()) lines += station_line(id, places[k].lat, places[k].lon);
    }
    write_file("station.lst", lines);
  }
  // Stations on one row of latitude 45, 31 pixels apart.
  void locate_in_a_row(std::size_t n) {
    std::vector<Place> places;
    for (std::size_t k = 0; k < n; ++k) places.push_back({"45.0", std::to_string(120 - 3 * k)});
    locate(places);
  }

  Status plot(const std::vector<float>& v, std::vector<MarkPair> marks = {}, float code = 5.1f) {
    StationVector values{};
    std::copy(v.begin(), v.end(), values.begin());
    marks.resize(NROWC, MarkPair::filled('\0'));
    return display.scrplot(static_cast<std::int16_t>(v.size()), ids, values, TitleLine("ONE"),
                           TitleLine("TWO"), marks, code);
  }
  const StationRecord& record(int k) const { return display.state().stationtab[k]; }
  int centre_colour(int k) const { return screen.get_pixel(record(k).x, record(k).y); }

  FakeScreen screen;
  FakeConsole console;
  Display display{screen, console};
  std::vector<StationId> ids;
};

TEST_F(StationMap, PlacesStationsOnTheLatitudeLongitudeGridAndClampsToTheScreen) {
  struct Case {
    Place place;
    int x;
    int y;
  };
  // x is (127 - longitude) * 640 / 61 and y is (52 - latitude) * 350 / 27: for 35.0 and 106.0 that
  // is 220.3 and 220.4, cut to 220. Latitude 25 and longitude 66 give 640 and 350, one past the
  // edge, and are pulled back. The station that is not in the list has latitude -99999.99 and
  // longitude 0 and ends in the same corner.
  const std::vector<Case> cases{
      {{"35.0", "106.0"}, 220, 220}, {{"52.0", "127.0"}, 0, 0},     {{"25.0", "66.0"}, 639, 349},
      {{"60.0", "130.0"}, 0, 0},     {{"20.0", "60.0"}, 639, 349}, {{"", ""}, 639, 349},
  };
  std::vector<Place> places;
  for (const Case& c : cases) places.push_back(c.place);
  locate(places);
  ASSERT_EQ(plot(std::vector<float>(cases.size(), 1.0f)), 0);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    EXPECT_EQ(record(k).x, cases[k].x) << k;
    EXPECT_EQ(record(k).y, cases[k].y) << k;
  }
}

TEST_F(StationMap, TwelveEqualClassesFromMinimumToMaximum) {
  // Minimum 0 and maximum 12: the class step is exactly 1.
  locate_in_a_row(13);
  std::vector<float> values;
  for (int k = 0; k <= 12; ++k) values.push_back(static_cast<float>(k));
  ASSERT_EQ(plot(values), 0);
  // Value k falls in class k + 1; the maximum 12 would make 13 and is held at class 12. The two
  // checks after the loop pin the end colours as numbers, apart from the table.
  for (int k = 0; k <= 12; ++k)
    EXPECT_EQ(centre_colour(k), default_classcolor[std::min(k + 1, 12)]) << k;
  EXPECT_EQ(centre_colour(0), 1);
  EXPECT_EQ(centre_colour(12), 13);
}

TEST_F(StationMap, MinimumAndMaximumIncludeAStationThatWasNotFound) {
  locate({{"45.0", "120.0"}, {"45.0", "110.0"}, {"", ""}});
  // Without the missing station the range would be 2 to 5, and the value 2 would be in class 1.
  ASSERT_EQ(plot({5.0f, 2.0f, -7.0f}), 0);
  EXPECT_EQ(centre_colour(2), 1);  // clipped at the corner, still drawn
  EXPECT_EQ(centre_colour(0), 13);
  // Step 1 from -7: the value 2 is in class 10.
  EXPECT_EQ(centre_colour(1), default_classcolor[10]);
}

TEST_F(StationMap, AllValuesEqualPutEveryStationInClass1) {
  locate_in_a_row(3);
  // The class step is 0 here, so a class cannot be found by dividing by it; all 13 labels show the
  // same number.
  ASSERT_EQ(plot({4.5f, 4.5f, 4.5f}), 0);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(centre_colour(k), 1);
  for (int row = 12; row <= 24; ++row) {
    const auto labels = screen.texts_at(row, 75);
    ASSERT_EQ(labels.size(), 1u) << row;
    EXPECT_EQ(labels[0].text, "  4.5") << row;
  }
}

TEST_F(StationMap, SignificantStationIsADiscOtherwiseASquare) {
  struct Case {
    MarkPair mark;
    int pixels;
  };
  // A mark counts as significant only as an asterisk followed by a blank. The disc fills 49 of the
  // 81 pixels of its 9 x 9 box.
  for (const Case& c : {Case{"* ", 49}, Case{"**", 81}, Case{" *", 81}, Case{"  ", 81},
                        Case{MarkPair::filled('\0'), 81}}) {
    locate({{"35.0", "106.0"}});
    ASSERT_EQ(plot({1.0f}, {c.mark}), 0);
    EXPECT_EQ(screen.count(1, 210, 210, 230, 230), c.pixels) << c.mark.str();
    EXPECT_EQ(screen.count(1, 216, 216, 224, 224), c.pixels);
  }
}

TEST_F(StationMap, LegendBoxesAndValueLabels) {
  locate_in_a_row(13);
  std::vector<float> values;
  for (int k = 0; k <= 12; ++k) values.push_back(static_cast<float>(12 - k));
  ASSERT_EQ(plot(values), 0);
  for (int i = 1; i <= 12; ++i) {
    // Label row 11 + i starts at y = 140 + 14 * i, so a box begins 8 pixels below the top of its
    // label's row and the label stands at the boundary. Box 1 covers y 162 to 175, box 12 covers
    // 316 to 329.
    const int top = 148 + 14 * i;
    const int colour = default_classcolor[i];
    EXPECT_EQ(screen.count(colour, 577, top, 584, top + 13), 8 * 14) << i;
    const auto label = screen.texts_at(11 + i, 75);
    ASSERT_EQ(label.size(), 1u);
    char expected[8];
    std::snprintf(expected, sizeof expected, "%5.1f", i - 1.0);
    EXPECT_EQ(label[0].text, expected);
    EXPECT_EQ(label[0].colour, colour);
  }
  EXPECT_EQ(screen.get_pixel(580, 161), 0);
  EXPECT_EQ(screen.get_pixel(580, 330), 0);
  EXPECT_EQ(screen.get_pixel(576, 200), 0);
  EXPECT_EQ(screen.get_pixel(585, 200), 0);
  const auto closing = screen.texts_at(24, 75);
  ASSERT_EQ(closing.size(), 1u);
  EXPECT_EQ(closing[0].text, " 12.0");
  EXPECT_EQ(closing[0].colour, 13);
}

TEST_F(StationMap, ContourLegendShowsBoundariesAroundTheMidPoint) {
  ASSERT_EQ(display.setscreen(), 0);
  // Row r shows the mid-point + (r - 18) * interval for rows 13 to 23, so row 13 is 0 - 5 * 2 =
  // -10. The outer classes are open and get signs instead of numbers; row 24 has no class of its
  // own and takes the colour of class 12.
  display.drawlegend(0, 0, 0.0f, 2.0f, 12, 5.1f, LegendMode::contour_classes);
  const std::vector<std::string> expected{"  <  ", "-10.0", " -8.0", " -6.0", " -4.0",
                                          " -2.0", "  0.0", "  2.0", "  4.0", "  6.0",
                                          "  8.0", " 10.0", "  >  "};
  for (int row = 12; row <= 24; ++row) {
    const auto label = screen.texts_at(row, 75);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].text, expected[row - 12]);
    EXPECT_EQ(label[0].colour, default_classcolor[std::min(row - 11, 12)]);
  }
}

TEST_F(StationMap, ContourLegendWithoutAnIntervalShowsTheMidPointEverywhere) {
  ASSERT_EQ(display.setscreen(), 0);
  display.drawlegend(0, 0, 3.0f, 0.0f, 12, 5.1f, LegendMode::contour_classes);
  for (int row = 13; row <= 23; ++row) EXPECT_EQ(screen.texts_at(row, 75).at(0).text, "  3.0");
}

TEST(LegendLabel, FollowsTheFormatCode) {
  struct Case {
    float code;
    double value;
    std::string format;
    std::string label;
  };
  // The whole part of the code is the width and its tenths the decimals. 5.1f is stored slightly
  // below 5.1, so the tenths have to be rounded, not cut, or it would give 0 decimals. The width
  // is a minimum: -123.25 takes six characters.
  for (const Case& c : {Case{5.1f, 11.0, "%5.1f", " 11.0"}, Case{5.0f, 3.0, "%5.0f", "    3"},
                        Case{5.2f, -1.5, "%5.2f", "-1.50"}, Case{4.2f, 12.5, "%4.2f", "12.50"},
                        Case{5.1f, -123.25, "%5.1f", "-123.2"}}) {
    EXPECT_EQ(legend_label_format(c.code), c.format);
    EXPECT_EQ(legend_label(c.value, c.code), c.label);
  }
}

TEST_F(StationMap, LabelsWiderThanTheRowEndAreCutAtTheScreenEdge) {
  locate_in_a_row(2);
  // Columns 75 to 80 leave room for six characters; 1234567.0 in format %9.1f has nine and loses
  // the last three.
  ASSERT_EQ(plot({1234567.0f, 3.0e38f}, {}, 9.1f), 0);
  for (int row = 12; row <= 24; ++row) {
    const auto label = screen.texts_at(row, 75);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_LE(label[0].text.size(), 6u) << row;
  }
  EXPECT_EQ(screen.texts_at(12, 75)[0].text, "123456");
}

TEST_F(StationMap, FootnoteTitlesAndKeyPromptThenTheTextModeIsBack) {
  locate({{"50.0", "100.0"}});
  bool checked = false;
  // Runs inside wait_key, while the finished map is on view; the flag proves that it ran at all.
  screen.on_key = [&] {
    checked = true;
    EXPECT_EQ(screen.mode(), 16);
    EXPECT_EQ(screen.restores, 0);
    // The disc of the footnote.
    EXPECT_EQ(screen.count(11, 419, 338, 427, 346), 49);
  };
  ASSERT_EQ(plot({1.0f}), 0);
  EXPECT_TRUE(checked);
  EXPECT_EQ(screen.keys, 1);
  EXPECT_EQ(screen.mode(), 3);

  struct Expected {
    int row;
    int column;
    int colour;
    std::string text;
  };
  for (const Expected& e : {Expected{25, 55, 11, "Significant at 95% level"},
                            Expected{1, 35, 15, TitleLine("ONE").str()},
                            Expected{2, 35, 15, TitleLine("TWO").str()},
                            Expected{25, 1, 11, "Press any key to continue. . ."}}) {
    const auto at = screen.texts_at(e.row, e.column);
    ASSERT_EQ(at.size(), 1u) << e.text;
    EXPECT_EQ(at[0].text, e.text);
    EXPECT_EQ(at[0].colour, e.colour);
  }
  EXPECT_EQ(screen.texts.back().text, "Press any key to continue. . .");
  // The station's square (rows 21-29) is covered by the title cells down
  // to row 27.
  EXPECT_EQ(screen.count(1, 0, 0, 639, 27), 0);
  // The station's centre is at (283, 25), so rows 28 and 29 of the square, 9 pixels wide, remain:
  // 18. The titles must therefore be drawn after the stations.
  EXPECT_EQ(screen.count(1, 0, 28, 639, 29), 18);
}

TEST_F(StationMap, FailuresRestoreTheTextModeAtOnce) {
  struct Case {
    const char* what;
    std::function<void(FakeScreen&)> arrange;
    Status status;
  };
  const std::vector<Case> cases{
      {"no EGA or VGA", [](FakeScreen& s) { s.adapter = platform::Adapter::other; }, -2},
      {"no station.lst", [](FakeScreen&) { std::filesystem::remove("station.lst"); }, -6},
      {"no statmask.bmp", [](FakeScreen&) { std::filesystem::remove("statmask.bmp"); }, -3},
      {"code 10 in the mask", [](FakeScreen&) { write_file("statmask.bmp", mask_of(0xAA)); },
       -5},
  };
  for (const Case& c : cases) {
    // A new Display for each case has no station table yet; one that had already loaded these ids
    // would not open station.lst again and would not report its absence.
    FakeScreen fresh;
    Display shown(fresh, console);
    locate_in_a_row(1);
    write_file("statmask.bmp", mask_of(0x00));
    c.arrange(fresh);
    StationVector values{};
    const std::vector<MarkPair> marks(NROWC);
    EXPECT_EQ(shown.scrplot(1, ids, values, TitleLine(), TitleLine(), marks, 5.1f), c.status)
        << c.what;
    EXPECT_EQ(fresh.keys, 0) << c.what;
    EXPECT_NE(fresh.mode(), 16) << c.what;
    // setscreen leaves the screen alone when the adapter is refused, so in that case the one
    // restore comes from scrplot.
    EXPECT_EQ(fresh.restores, 1) << c.what;
  }
}

}  // namespace
}  // namespace quorvan::display
