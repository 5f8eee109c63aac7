/*
 * Runs the whole display on a screen chosen through QUORVAN_SCREEN and checks what reaches the
 * disk. The fixture opens the screen, writes a mask and a two-station list into the temporary
 * directory and fills the station arrays; PREPLOT and PRECONT then draw, and the tests read the
 * PNG pictures back and count pixels by colour. open has to come before display is used, and
 * PRECONT follows PREPLOT on the same Display, so its picture is number 2. The test without
 * graphics reads the console's records instead.
 */
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "display/display.h"
#include "display_fakes.h"
#include "platform/screen_selection.h"
#include "tests/support/png_read.h"

namespace quorvan::display {
namespace {

using namespace testing;  // the display fakes

// The screens of a run with QUORVAN_SCREEN set as given, read back.
class ThroughScreenChoice : public InTempDir {
 protected:
  // Returns void because the ASSERT_ macros return from the function they stand in. The variable
  // is unset again right after parsing, so a later test does not inherit the choice.
  void open(const char* value) {
    ::setenv("QUORVAN_SCREEN", value, 1);
    const auto choice = platform::parse_screen_choice(std::getenv("QUORVAN_SCREEN"));
    ::unsetenv("QUORVAN_SCREEN");
    ASSERT_TRUE(choice);
    std::string error;
    screen = platform::open_screen(*choice, error);
    ASSERT_TRUE(screen) << error;
    display = std::make_unique<Display>(*screen, console);
  }
  void place_stations() {
    write_file("statmask.bmp", mask_of(0x00));
    write_file("station.lst", station_line("SANTAFE01", "35.0", "106.0") +
                                  station_line("CHICAGO01", "42.0", "88.0"));
    ids[0] = "SANTAFE011";
    ids[1] = "CHICAGO011";
    values[0] = -2.0f;
    values[1] = 10.0f;
    marks.fill(no_mark());
    marks[0] = significant_mark();
  }
  static int pixel(const quorvan::testing::PngContent& png, int x, int y) {
    return png.pixels.at(static_cast<std::size_t>(y) * 640 + x);
  }
  static int count(const quorvan::testing::PngContent& png, int colour, int x1, int y1, int x2,
                   int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += pixel(png, x, y) == colour;
    return n;
  }

  FakeConsole console;
  std::unique_ptr<platform::Screen> screen;
  std::unique_ptr<Display> display;
  StationIds ids{};
  StationVector values{};
  Marks marks{};
  MapTitle title{"TITLE OF T", "HE MAP    ", "", "", " DEG C.   ", "", "    WINTER",
                 " TEMP- 2  ", " DEG. C.  ", " DEPARTURE"};
};

TEST_F(ThroughScreenChoice, StationValueMapAsWrittenToPng) {
  open("png:shots");
  place_stations();
  display->PREPLOT(2, ids, values, title, marks, 5.1f);
  EXPECT_TRUE(console.records.empty());
  // The file is read while the Display still exists, so the picture must be complete when PREPLOT
  // returns.
  const auto png = quorvan::testing::read_png("shots/screen-0001.png");
  ASSERT_EQ(png.pixels.size(), 640u * 350u);

  // Minimum in class 1 as a disc, maximum in class 12 as a square.
  EXPECT_EQ(count(png, 1, 210, 210, 230, 230), 49);
  // The square reaches 4 pixels each way from its centre, 9 x 9 = 81; the window of 6 each way
  // would also catch a larger one.
  const StationRecord& chicago = display->state().stationtab[1];
  EXPECT_EQ(count(png, 13, chicago.x - 6, chicago.y - 6, chicago.x + 6, chicago.y + 6), 81);
  for (int i = 1; i <= 12; ++i)
    EXPECT_EQ(count(png, default_classcolor[i], 577, 148 + 14 * i, 584, 161 + 14 * i), 112) << i;
  // Text in its colours: the titles, the footnote and its disc, the prompt.
  EXPECT_GT(count(png, 15, 272, 0, 639, 27), 100);
  // Column 55 starts at x = 54 * 8 = 432 and row 25 at y = 24 * 14 = 336. The exact count depends
  // on the glyph shapes, hence a lower bound.
  EXPECT_GT(count(png, 11, 432, 336, 639, 349), 50);
  EXPECT_EQ(count(png, 11, 419, 338, 427, 346), 49);
  EXPECT_GT(count(png, 11, 0, 336, 239, 349), 50);
  // The labels stand in the class colours at column 75.
  EXPECT_GT(count(png, 1, 592, 154, 639, 167), 5);
  EXPECT_EQ(screen->config().mode, 3);
}

TEST_F(ThroughScreenChoice, ContourMapAsWrittenToPng) {
  open("png:shots");
  place_stations();
  display->PREPLOT(2, ids, values, title, marks, 5.1f);
  display->PRECONT(2, 4, values, title, 1.0f, 4.0f, 5.1f);
  EXPECT_TRUE(console.records.empty());
  const auto png = quorvan::testing::read_png("shots/screen-0002.png");
  ASSERT_EQ(png.pixels.size(), 640u * 350u);
  // Each marker in the partner colour of the field beside it: low classes
  // near Santa Fe (-2), class 12 near Chicago (10).
  for (const StationRecord& st : {display->state().stationtab[0], display->state().stationtab[1]}) {
    // The marker covers 2 pixels each way, so x + 3 is the first field pixel beside it. Field
    // colour 13 gives (13 + 8) % 16 = 5 for the marker.
    const int field = pixel(png, st.x + 3, st.y);
    EXPECT_EQ(count(png, (field + 8) % 16, st.x - 2, st.y - 2, st.x + 2, st.y + 2), 25);
  }
  EXPECT_LE(pixel(png, 223, 220), 2);
  const StationRecord& chicago = display->state().stationtab[1];
  EXPECT_EQ(pixel(png, chicago.x + 3, chicago.y), 13);
  // Every pixel of the field is a class colour.
  for (int y = 28; y < 336; ++y)
    for (int x = 0; x < 570; ++x) {
      // The scan also crosses the markers; their partner colours, such as 5 for 13 or 9 for 1,
      // pass the same check.
      const int c = pixel(png, x, y);
      ASSERT_TRUE(c >= 1 && c <= 13 && c != 8) << x << "," << y << " " << c;
    }
  EXPECT_EQ(count(png, 11, 419, 338, 427, 346), 81);
  EXPECT_FALSE(exists("contour.pt1"));
  EXPECT_FALSE(exists("contour.pt2"));
}

TEST_F(ThroughScreenChoice, NoGraphicsScreenReportsMinus2ForBothMaps) {
  open("none");
  place_stations();
  display->PREPLOT(2, ids, values, title, marks, 5.1f);
  display->PRECONT(2, 4, values, title, 1.0f, 4.0f, 5.1f);
  std::vector<std::string> firsts;
  for (const std::string& r : console.records)
    if (r.starts_with("first:")) firsts.push_back(r);
  // One message for each of the two calls: the failure of PREPLOT does not keep PRECONT from
  // trying the mode again.
  EXPECT_EQ(firsts, std::vector<std::string>(2, "first:Error in setting video display mode."));
  EXPECT_FALSE(std::filesystem::exists("shots"));
}

}  // namespace
}  // namespace quorvan::display
