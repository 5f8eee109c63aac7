// Screen maps as a run of the built quorvan shows them: through the png
// backend, through a screen that is not EGA or VGA, and with the display's
// files missing. The run goes on after every failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/support/png_read.h"
#include "tests/support/run_directory.h"
#include "tests/support/temp_dir.h"

namespace quorvan::testing {
namespace {

namespace fs = std::filesystem;

const fs::path sample = fs::path(QUORVAN_SOURCE_DIR) / "data";

// The bundled map layout, station list, mask and annual temperature set.
class ScreenDirectory : public TempDir {
 public:
  explicit ScreenDirectory(bool station_list = true, bool mask = true) {
    for (const char* name : {"TAPE71.DAT", "TANID.DAT", "TANMD.DAT", "TANST.DAT", "TANRE.DAT"})
      fs::copy_file(sample / name, *this / name);
    if (station_list) fs::copy_file(sample / "station.lst", *this / "station.lst");
    if (mask) fs::copy_file(sample / "statmask.bmp", *this / "statmask.bmp");
  }
};

// One single-year map of 1934 shown on the screen: the dialogue up to the
// map, the map with the screen question answered yes, `after_station_map`
// (Enter after a failed station-value map), the contour dialogue's
// defaults, `after_contour_map`, and no more maps.
std::string one_shown_map(const std::string& after_station_map,
                          const std::string& after_contour_map) {
  return "\n\n\n\n\n\n\nn\n1\nn\nn\n\n"  // first pass: no difference maps, 1 map
         "1\n1934\nTHE YEAR 1934\nn\n"    // elements, title, not saved
         "y\n" +
         after_station_map + "\n\n" + after_contour_map + "n\n";
}

std::string message(const std::string& first, const std::vector<std::string>& further) {
  std::string m = "\r\n\r\n\r\n" + first + "\r\n\r\n";
  // Further lines are list-directed records: their leading blank is the
  // carriage control.
  for (const std::string& line : further) m += "\r\n" + line;
  return m + "\r\n\r\n\r\n\r\n\r\n\r\nPress ENTER to continue. . .";
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(ScreenSession, PngBackendWritesBothScreenMapsOfAMap) {
  ScreenDirectory dir;
  ProcessOptions options;
  options.env["QUORVAN_SCREEN"] = "png:screens";
  const auto r = run_in(dir.path(), QUORVAN_BINARY, one_shown_map("", ""), options);
  ASSERT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.err, "Execution terminated :  JOB COMPLETED \n");
  EXPECT_EQ(r.out.find("Press ENTER"), std::string::npos);

  const PngContent values = read_png(dir / "screens" / "screen-0001.png");
  const PngContent contour = read_png(dir / "screens" / "screen-0002.png");
  EXPECT_FALSE(fs::exists(dir / "screens" / "screen-0003.png"));
  ASSERT_EQ(values.pixels.size(), 640u * 350u);
  ASSERT_EQ(contour.pixels.size(), 640u * 350u);
  // The station-value map is black but for the outline, symbols and text;
  // the contour map covers the country with class colours.
  const auto share = [](const PngContent& p, int colour) {
    return static_cast<double>(std::count(p.pixels.begin(), p.pixels.end(), colour)) /
           static_cast<double>(p.pixels.size());
  };
  EXPECT_GT(share(values, 0), 0.8);
  EXPECT_GT(share(values, 15), 0.005);
  EXPECT_LT(share(contour, 0), 0.6);
  EXPECT_FALSE(fs::exists(dir / "contour.pt1"));
  EXPECT_FALSE(fs::exists(dir / "contour.pt2"));
}

TEST(ScreenSession, EveryFailureIsShownAndTheRunGoesOn) {
  const std::string no_ega = message(
      "Error in setting video display mode.",
      {"The graphics card in the computer is unable to",
       "handle EGA graphics mode 640 by 350 with 16 colors.",
       "The screen displays will ONLY work with an EGA or",
       "VGA graphics card.  The rest of the program will", "work correctly."});
  const std::string no_stations =
      message("Error: station locations not available.",
              {"The program is unable to match site id numbers with",
               "actual latitude/longitude pairs.  No screen display", "will be generated."});
  const std::string no_file = message("Error in reading input file.",
                                      {"The program is unable to read one of the needed",
                                       "input files.  Please make sure you have all the ",
                                       "required data files."});
  struct Case {
    const char* name;
    std::string screen;
    bool station_list, mask;
    std::string text;
  };
  const Case cases[] = {
      {"no EGA or VGA", "none", true, true, no_ega},
      {"no station list", "png:screens", false, true, no_stations},
      {"no mask", "png:screens", true, false, no_file},
  };
  for (const Case& c : cases) {
    ScreenDirectory dir(c.station_list, c.mask);
    ProcessOptions options;
    options.env["QUORVAN_SCREEN"] = c.screen;
    // Both screen maps of the map fail, each waiting for Enter.
    const auto r = run_in(dir.path(), QUORVAN_BINARY, one_shown_map("\n", "\n"), options);
    EXPECT_EQ(r.status, 1) << c.name << r.err;
    EXPECT_EQ(r.err, "Execution terminated :  JOB COMPLETED \n") << c.name;
    EXPECT_EQ(count(r.out, c.text), 2u) << c.name;
    // The contour dialogue comes between the two messages, the print file
    // holds the map.
    const auto first = r.out.find(c.text);
    const auto dialogue = r.out.find("The maximum is", first);
    EXPECT_LT(dialogue, r.out.find(c.text, first + 1)) << c.name;
    EXPECT_NE(read_bytes(dir / "QUORVN.OUT").find("BLANK<"), std::string::npos) << c.name;
  }
}

}  // namespace
}  // namespace quorvan::testing
