/*
 * Checks the steps that come before a map is drawn: entering the graphics mode, reading lines and
 * numbers, looking up stations in station.lst and laying statmask.bmp over the screen. The Display
 * steps return 0 or a negative status and leave their results in the Display state or in the
 * pixels of the FakeScreen. The file-based fixtures start in an empty directory, so a file that a
 * test does not write is missing. A Display keeps its adapter check and its station table between
 * calls, which makes the order of calls matter.
 */
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "display/display.h"
#include "display/station_list.h"
#include "display_fakes.h"

namespace quorvan::display {
namespace {

using namespace testing;  // the display fakes

TEST(Setscreen, AcceptsOnlyEgaAndVgaAndEntersMode16) {
  struct Case {
    platform::Adapter adapter;
    Status status;
  };
  for (const Case c : {Case{platform::Adapter::ega, 0}, Case{platform::Adapter::vga, 0},
                       Case{platform::Adapter::other, -2}}) {
    FakeScreen screen;
    FakeConsole console;
    screen.adapter = c.adapter;
    Display display(screen, console);
    EXPECT_EQ(display.setscreen(), c.status);
    EXPECT_EQ(display.state().screen_ready, c.status == 0);
    if (c.status == 0) {
      EXPECT_EQ(screen.mode(), 16);
      EXPECT_EQ(screen.clears, 1);
      EXPECT_EQ(display.state().W, 640);
      EXPECT_EQ(display.state().H, 350);
      // The screen spans 61 degrees of longitude and 27 of latitude, about 10.49 and 12.96 pixels
      // a degree.
      EXPECT_EQ(display.state().xscale, static_cast<float>(640 / 61.0));
      EXPECT_EQ(display.state().yscale, static_cast<float>(350 / 27.0));
    } else {
      // Any other adapter: the screen is never touched.
      EXPECT_EQ(screen.enters + screen.restores + screen.clears, 0);
    }
  }
}

TEST(Setscreen, ModeThatFailsOrIsNot16RestoresTheTextMode) {
  FakeScreen refused;
  refused.mode_enters = false;
  FakeScreen other_mode;
  other_mode.mode_after_enter = 18;
  // In the first case set_video_mode returns false; in the second it succeeds, but config reports
  // mode 18. Both must end in the text mode, since the caller gets the same -2.
  for (FakeScreen* screen : {&refused, &other_mode}) {
    FakeConsole console;
    Display display(*screen, console);
    EXPECT_EQ(display.setscreen(), -2);
    EXPECT_EQ(screen->restores, 1);
    EXPECT_FALSE(display.state().screen_ready);
  }
}

TEST(Setscreen, OnlyTheFirstSuccessfulCallChecksTheAdapter) {
  FakeScreen screen;
  FakeConsole console;
  Display display(screen, console);
  screen.adapter = platform::Adapter::other;
  EXPECT_EQ(display.setscreen(), -2);
  screen.adapter = platform::Adapter::vga;
  EXPECT_EQ(display.setscreen(), 0);
  // From here on the adapter no longer matters, yet the mode is entered again: enters goes from 1
  // to 2. A refused mode still gives -2.
  screen.adapter = platform::Adapter::other;
  EXPECT_EQ(display.setscreen(), 0);
  EXPECT_EQ(screen.enters, 2);
  screen.mode_enters = false;
  EXPECT_EQ(display.setscreen(), -2);
  EXPECT_EQ(screen.restores, 1);
}

TEST(Readline, KeepsAtMost99CharactersOfALine) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
    std::vector<int> results;
  };
  const std::string long_line(150, 'x');
  // The result is the length of the line plus 1, not counting a carriage return right before the
  // newline: "b\rc" gives 4. The line of 150 characters gives 101, which tells it from a full line
  // of 99, and its rest is skipped, so the following call starts at "next".
  const std::vector<Case> cases{
      {long_line + "\nnext\n", {std::string(99, 'x'), "next"}, {101, 5}},
      {std::string(99, 'y') + "\n", {std::string(99, 'y')}, {100}},
      {"a\r\nb\rc\n\n", {"a", "b\rc", ""}, {2, 4, 1}},
      {"last line without end", {"last line without end"}, {22}},
      {"", {}, {}},
  };
  for (const Case& c : cases) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
    std::rewind(f);
    std::array<char, 100> buffer{};
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(readline(f, buffer), c.results[i]) << c.bytes;
      EXPECT_EQ(std::string(buffer.data()), c.lines[i]);
    }
    // Past the last line the result is -1, so an empty line, which gives 1, is not mistaken for
    // the end.
    EXPECT_EQ(readline(f, buffer), -1) << c.bytes;
    std::fclose(f);
  }
}

TEST(ReadNumber, ReadsTheLeadingDecimalNumber) {
  struct Case {
    std::string_view field;
    float value;
  };
  // Reading stops at the first character that does not fit, so "1e" is 1 and "0x1A" is the 0
  // before the x, where strtof would give 26. Without digits the result is 0; a number too large
  // becomes infinity and one too small 0.
  for (const Case c : {Case{"35.00", 35.0f}, Case{" 106.5", 106.5f}, Case{"-12.5", -12.5f},
                       Case{"+3.", 3.0f}, Case{"  .25", 0.25f}, Case{"1e2", 100.0f},
                       Case{"2.5E-1", 0.25f}, Case{"1e", 1.0f}, Case{"12x45", 12.0f},
                       Case{"abc", 0.0f}, Case{"-", 0.0f}, Case{"", 0.0f}, Case{"inf", 0.0f},
                       Case{"0x1A", 0.0f}, Case{"1e400", HUGE_VALF}, Case{"-1e400", -HUGE_VALF},
                       Case{"1e-400", 0.0f}}) {
    EXPECT_EQ(read_number(c.field), c.value) << c.field;
  }
}

class FindStations : public InTempDir {
 protected:
  FakeScreen screen;
  FakeConsole console;
  Display display{screen, console};

  Status find(const std::vector<StationId>& ids) {
    return display.findstations(static_cast<std::int16_t>(ids.size()), ids);
  }
  const StationRecord& record(int i) const { return display.state().stationtab[i]; }
};

TEST_F(FindStations, TakesLatitudeAndLongitudeFromTheFirstMatchingLine) {
  write_file("station.lst", station_line("OTHER0001", "40.00", "90.00") +
                                station_line("ALBQRQ001", "35.05", "106.62") +
                                station_line("ALBQRQ001", "11.00", "22.00") +
                                "SHORT0001 too short for latitude\r\n" + "ABC\r\n" +
                                station_line("TENTH0001", "30.5", "80.25"));
  // A station that is not in the list is no failure: the status stays 0 and its record gets
  // latitude -99999.99. SHORT0001 is found, but its line ends before column 43, so its coordinates
  // are 0 instead.
  ASSERT_EQ(find({"ALBQRQ0011", "SHORT00011", "NOWHERE001", "TENTH00017", "ABC"}), 0);
  EXPECT_EQ(record(0).id, "ALBQRQ001");
  EXPECT_FLOAT_EQ(record(0).latitude, 35.05f);
  EXPECT_FLOAT_EQ(record(0).longitude, 106.62f);
  EXPECT_EQ(record(1).latitude, 0.0f);
  EXPECT_EQ(record(1).longitude, 0.0f);
  EXPECT_EQ(record(2).latitude, -99999.99f);
  EXPECT_EQ(record(2).longitude, 0.0f);
  // The 10th character of the id is never compared.
  EXPECT_FLOAT_EQ(record(3).latitude, 30.5f);
  // A line shorter than 9 characters never matches.
  EXPECT_EQ(record(4).latitude, -99999.99f);
  EXPECT_TRUE(display.state().table_loaded);
}

TEST_F(FindStations, ShowsProgressOnceAndReusesTheTableForTheSameIds) {
  write_file("station.lst", station_line("AAAAAAAAA", "35", "100"));
  ASSERT_EQ(find({"AAAAAAAAA1", "BBBBBBBBB1"}), 0);
  ASSERT_EQ(screen.texts.size(), 2u);
  EXPECT_EQ(screen.texts[0].row, 12);
  EXPECT_EQ(screen.texts[0].column, 23);
  EXPECT_EQ(screen.texts[0].colour, 9);
  EXPECT_EQ(screen.texts[0].text, "Searching for Station Locations. . .");
  EXPECT_EQ(screen.texts[1].row, 12);
  EXPECT_EQ(screen.texts[1].column, 23);
  EXPECT_EQ(screen.texts[1].colour, 0);
  EXPECT_EQ(screen.texts[1].text, std::string(36, ' '));

  // Same first nine characters: neither the file nor the screen is used.
  std::filesystem::remove("station.lst");
  EXPECT_EQ(find({"AAAAAAAAA2", "BBBBBBBBB2"}), 0);
  EXPECT_EQ(screen.texts.size(), 2u);

  // Other ids read the file again; without it the table stays as it was.
  EXPECT_EQ(find({"CCCCCCCCC1", "BBBBBBBBB1"}), -6);
  EXPECT_EQ(record(0).id, "AAAAAAAAA");
  EXPECT_EQ(record(0).latitude, 35.0f);
  EXPECT_TRUE(display.state().table_loaded);
  EXPECT_EQ(screen.texts.size(), 2u);
}

TEST_F(FindStations, MissingListGivesMinus6AndLeavesTheTableUnloaded) {
  EXPECT_EQ(find({"AAAAAAAAA1"}), -6);
  EXPECT_FALSE(display.state().table_loaded);
  EXPECT_TRUE(screen.texts.empty());
}

TEST_F(FindStations, EmptyListLeavesEveryStationMissingAndNameCaseDoesNotMatter) {
  write_file("STATION.LST", "");
  ASSERT_EQ(find({"AAAAAAAAA1", "BBBBBBBBB1"}), 0);
  EXPECT_EQ(record(0).latitude, -99999.99f);
  EXPECT_EQ(record(1).latitude, -99999.99f);
}

class DrawMask : public InTempDir {
 protected:
  // The fill must follow setscreen, which clears the screen. Colour 5 is neither of the mask's
  // colours 0 and 15, so untouched pixels can be counted.
  void SetUp() override {
    InTempDir::SetUp();
    ASSERT_EQ(display.setscreen(), 0);
    screen.fill(5);
  }
  FakeScreen screen;
  FakeConsole console;
  Display display{screen, console};
};

TEST_F(DrawMask, LaysCodes01And11OverTheScreenAndLeaves00) {
  struct Case {
    std::string bytes;
    int black;
    int white;
  };
  // 640 x 350 is 224,000 pixels at 2 bits each, hence 56,000 bytes. Bytes beyond that are ignored,
  // and a shorter file ends the overlay early; both still give 0.
  const int all = FakeScreen::W * FakeScreen::H;
  for (const Case& c : {Case{mask_of(0x00), 0, 0}, Case{mask_of(0x55), all, 0},
                        Case{mask_of(0xFF), 0, all}, Case{mask_of(0xFF, 56100), 0, all},
                        Case{mask_of(0xFF, 100), 0, 400}}) {
    screen.fill(5);
    write_file("statmask.bmp", c.bytes);
    EXPECT_EQ(display.drawmask(), 0);
    EXPECT_EQ(screen.count(0), c.black);
    EXPECT_EQ(screen.count(15), c.white);
    EXPECT_EQ(screen.count(5), all - c.black - c.white);
  }
  // 100 bytes: the first 400 pixels of row 0.
  EXPECT_EQ(screen.count(15, 0, 0, 399, 0), 400);
}

// The first pixel of a word sits in its top two bits: 0xC001 begins with 11 and ends with 01. The
// string gets an explicit length because its last byte is zero, where a plain literal would end.
TEST_F(DrawMask, ReadsLittleEndianWordsFromTheTopBits) {
  // Word 0 = 0xC001: pixel 0 white, pixel 7 black; word 1 = 0x0003: pixel 15 white.
  write_file("statmask.bmp", std::string("\x01\xC0\x03\x00", 4));
  EXPECT_EQ(display.drawmask(), 0);
  EXPECT_EQ(screen.get_pixel(0, 0), 15);
  EXPECT_EQ(screen.get_pixel(7, 0), 0);
  EXPECT_EQ(screen.get_pixel(15, 0), 15);
  EXPECT_EQ(screen.count(5), FakeScreen::W * FakeScreen::H - 3);
}

// A word holds 8 pixels, so 80 words fill a row of 640. Word 80 is bytes 160 and 161, and the
// second is the high byte, which holds the first pixel.
TEST_F(DrawMask, RowsWrapAtTheScreenWidth) {
  std::string bytes = mask_of(0x00);
  // Word 80 starts row 1.
  bytes[161] = static_cast<char>(0xC0);
  write_file("statmask.bmp", bytes);
  EXPECT_EQ(display.drawmask(), 0);
  EXPECT_EQ(screen.get_pixel(0, 1), 15);
  EXPECT_EQ(screen.count(15), 1);
}

TEST_F(DrawMask, Code10StopsWithMinus5AfterTheFirstEightPixels) {
  // Word 0 all code 01, word 1 starts with code 10.
  write_file("statmask.bmp", std::string("\x55\x55\x00\x80", 4) + mask_of(0xFF, 100));
  // What was drawn before code 10 stays on the screen, and the codes 11 that follow it are not
  // drawn.
  EXPECT_EQ(display.drawmask(), -5);
  EXPECT_EQ(screen.count(0), 8);
  EXPECT_EQ(screen.count(0, 0, 0, 7, 0), 8);
  EXPECT_EQ(screen.count(15), 0);
}

TEST_F(DrawMask, EveryPixelOfAMixedMaskTakesItsOwnCode) {
  // Long runs of each code broken by single pixels, across row ends.
  std::vector<unsigned> codes(static_cast<std::size_t>(FakeScreen::W) * FakeScreen::H);
  unsigned seed = 7;
  unsigned code = 0;
  for (unsigned& c : codes) {
    seed = seed * 1103515245u + 12345u;
    // The upper bits are used because the low bits of such a generator repeat after a short
    // period. About 3 pixels in 100 choose the code of a new run; about 1 in 100 differs from its
    // run without ending it.
    const unsigned r = (seed >> 16) % 100;
    if (r < 3) code = std::array<unsigned, 3>{0, 1, 3}[r];
    c = r == 50 ? 3 - code / 2 * 2 : code;  // 0 -> 3, 1 -> 3, 3 -> 1
  }
  std::string bytes(56000, '\0');
  for (std::size_t k = 0; k < 28000; ++k) {
    unsigned word = 0;
    // Eight shifts by two leave the first pixel in bits 15 and 14; the low byte is then stored
    // first, the order in which drawmask reads it.
    for (std::size_t p = 0; p < 8; ++p) word = word << 2 | codes[8 * k + p];
    bytes[2 * k] = static_cast<char>(word & 0xFF);
    bytes[2 * k + 1] = static_cast<char>(word >> 8);
  }
  write_file("statmask.bmp", bytes);
  EXPECT_EQ(display.drawmask(), 0);
  for (int y = 0; y < FakeScreen::H; ++y)
    for (int x = 0; x < FakeScreen::W; ++x) {
      const unsigned c = codes[static_cast<std::size_t>(y) * FakeScreen::W + x];
      ASSERT_EQ(screen.get_pixel(x, y), c == 0 ? 5 : c == 1 ? 0 : 15) << x << "," << y;
    }
}

TEST_F(DrawMask, MissingFileGivesMinus3) {
  EXPECT_EQ(display.drawmask(), -3);
  EXPECT_EQ(screen.count(5), FakeScreen::W * FakeScreen::H);
}

}  // namespace
}  // namespace quorvan::display
