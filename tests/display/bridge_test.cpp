/*
 * Checks the way from a caller's title words, station arrays and counts to the two maps, with a
 * fake screen and a fake console that record what they are given. The first tests take the title
 * lines and the status messages by themselves. The Bridge tests then call PREPLOT and PRECONT in a
 * temporary directory, where the files written by each test decide whether a map is drawn or a
 * failure is reported. PRECONT relies on the station places that PREPLOT has computed on the same
 * Display, so the order of the two calls matters.
 */
#include <functional>
#include <string>
#include <vector>

#include "display/display.h"
#include "display/status_messages.h"
#include "display/title_lines.h"
#include "display_fakes.h"
#include "io/run_errors.h"
#include "tests/support/memory_console.h"

namespace quorvan::display {
namespace {

using namespace testing;  // the display fakes

MapTitle title_with(const TitleWord& word8) {
  return MapTitle{"MAP OF THE", " SOUTHWEST", " AVERAGED ", "1600-1650 ", " DEG C.   ",
                  " ANOMALY  ", "    SUMMER", word8,       " DEG. C.  ", " DEPARTURE",
                  "WORD ELEVN", "WORD TWELV"};
}

TEST(TitleLines, FortySixCharactersFromTheTitleWords) {
  const TitleLines lines = build_title_lines(title_with(" TEMP-12  "));
  EXPECT_EQ(lines.TITLE1.view(), "MAP OF THE SOUTHWEST AVERAGED 1600-1650       ");
  // The second line takes 7 characters of word 5, then word 7, 8 characters for the variable,
  // words 9 and 10 and one blank: 7 + 10 + 8 + 10 + 10 + 1 = 46. Words 6, 11 and 12 appear in
  // neither line.
  EXPECT_EQ(lines.TITLE2.view(), " DEG C.    SUMMER TEMP.   DEG. C.   DEPARTURE ");
}

TEST(TitleLines, SecondCharacterOfWord8TellsTheVariable) {
  struct Case {
    TitleWord word8;
    std::string_view kind;
  };
  // A T in the second place gives temperature, even in the short "xT"; anything else tried here
  // gives precipitation, also a blank word and a T in the first place.
  for (const Case& c : {Case{" TEMP- 9  ", " TEMP.  "}, Case{" PRECIP-12", " PRECIP "},
                        Case{"          ", " PRECIP "}, Case{"T TEMP    ", " PRECIP "},
                        Case{"xT", " TEMP.  "}}) {
    // The variable starts at 17, after the 7 characters of word 5 and the 10 of word 7.
    EXPECT_EQ(build_title_lines(title_with(c.word8)).TITLE2.view().substr(17, 8), c.kind)
        << c.word8.str();
  }
}

TEST(StatusDispatch, WritesTheMessageThenWaitsForEnter) {
  FakeConsole console;
  report_status(-3, console);
  const std::vector<std::string> expected{
      "first:Error in reading input file.",
      "list:The program is unable to read one of the needed",
      "list:input files.  Please make sure you have all the ",
      "list:required data files.",
      "gap",
      "list:Press ENTER to continue. . .",
      "enter",
  };
  EXPECT_EQ(console.records, expected);
}

TEST(StatusDispatch, EveryFailureStatusHasItsMessageAndNoOtherStatusWritesAnything) {
  struct Case {
    Status status;
    std::string first;
    std::size_t lines;
  };
  // The line counts include the first line. Zero, a number below -6 and a positive number stand
  // for the statuses that must stay silent.
  for (const Case& c : {Case{-1, "Error in generating screen display.", 3},
                        Case{-2, "Error in setting video display mode.", 6},
                        Case{-3, "Error in reading input file.", 4},
                        Case{-4, "Error in allocating memory.", 4},
                        Case{-5, "Error in displaying map mask.", 4},
                        Case{-6, "Error: station locations not available.", 4},
                        Case{0, "", 0}, Case{-7, "", 0}, Case{5, "", 0}}) {
    FakeConsole console;
    report_status(c.status, console);
    if (c.lines == 0) {
      EXPECT_TRUE(console.records.empty()) << c.status;
      continue;
    }
    // Three records follow the message: the gap, the prompt and the wait. Status -3 has 4 lines
    // and so gives 7 records, as in the test above.
    ASSERT_EQ(console.records.size(), c.lines + 3) << c.status;
    EXPECT_EQ(console.records.front(), "first:" + c.first);
    EXPECT_EQ(console.records.back(), "enter");
  }
  EXPECT_EQ(status_message(-2)[4], "VGA graphics card.  The rest of the program will");
  EXPECT_EQ(status_message(-4)[3], "than 475K of free memory.");
}

class Bridge : public InTempDir {
 protected:
  FakeScreen screen;
  FakeConsole console;
  // Built from the two fakes, so it must be declared after them: members are initialised in the
  // order of declaration.
  Display display{screen, console};
  StationIds ids{};
  StationVector values{};
  Marks marks{};
  MapTitle title = title_with(" TEMP- 2  ");
};

TEST_F(Bridge, CopiesTheLow16BitsOfTheCountTheIdsAndTwoCharactersOfEachMark) {
  write_file("statmask.bmp", mask_of(0x00));
  write_file("station.lst", station_line("BRIDGE001", "35.0", "106.0") +
                                station_line("BRIDGE002", "40.0", "90.0"));
  // Each id is one character longer than its entry in the list, and the two must still match for
  // the marks to be drawn.
  ids[0] = "BRIDGE0011";
  ids[1] = "BRIDGE0021";
  marks.fill(no_mark());
  marks[0] = significant_mark();
  struct Case {
    std::int32_t NSTA;
    int pixels;  // of class 1 on the map, away from the legend
  };
  // 65536 + 2 is 0x10002, whose low 16 bits are 2, so it must draw the same two marks, of 49 and
  // 81 pixels, as a count of 2.
  for (const Case c : {Case{2, 49 + 81}, Case{65536 + 2, 49 + 81}, Case{0, 0}}) {
    // Without this the marks of the case before would be counted again, and the count of 0 could
    // not show an empty map.
    screen.clear();
    display.PREPLOT(c.NSTA, ids, values, title, marks, 5.1f);
    // Rows 28 to 335 leave out the two title rows (2 x 14 = 28) and text row 25, which starts at
    // 24 x 14 = 336.
    EXPECT_EQ(screen.count(1, 0, 28, 570, 335), c.pixels) << c.NSTA;
  }
  EXPECT_TRUE(console.records.empty());
  EXPECT_EQ(screen.texts_at(1, 35).back().text, build_title_lines(title).TITLE1.str());
  EXPECT_EQ(screen.texts_at(2, 35).back().text, build_title_lines(title).TITLE2.str());

  // The contour map of the same map uses the places just computed.
  values[0] = 1.0f;
  display.PRECONT(2, 4, values, title, 1.0f, 0.0f, 5.1f);
  EXPECT_TRUE(console.records.empty());
  // One key wait for each of the three station-value maps and one for the contour map.
  EXPECT_EQ(screen.keys, 4);
}

TEST_F(Bridge, MissingStationListReportsMinus6ForBothMapsOfAMap) {
  write_file("statmask.bmp", mask_of(0x00));
  display.PREPLOT(1, ids, values, title, marks, 5.1f);
  // The first call could not place the stations, so the contour map of the same title has none to
  // use and fails with the same status.
  display.PRECONT(1, 4, values, title, 1.0f, 0.0f, 5.1f);
  std::vector<std::string> firsts;
  for (const std::string& r : console.records)
    if (r.starts_with("first:")) firsts.push_back(r);
  EXPECT_EQ(firsts, std::vector<std::string>(2, "first:Error: station locations not available."));
  // A failed map waits for ENTER on the console and not for a key on the screen.
  EXPECT_EQ(screen.keys, 0);
}

TEST_F(Bridge, FailureMessageOnTheConsoleThenTheEnterWaitTakesOneLine) {
  write_file("statmask.bmp", mask_of(0x00));
  // The first line is there for the ENTER wait to use up; the second must still be unread when the
  // caller goes on.
  quorvan::testing::MemoryIo run_io("whatever is typed\nnext answer\n");
  IoStatusConsole io_console;
  Display on_console(screen, io_console);
  on_console.PREPLOT(1, ids, values, title, marks, 5.1f);
  std::string next;
  ASSERT_TRUE(run_io.console.read_line(next));
  run_io.console.end_line();
  EXPECT_EQ(run_io.console.out,
            "\r\n\r\n\r\nError: station locations not available.\r\n\r\n"
            "\r\nThe program is unable to match site id numbers with"
            "\r\nactual latitude/longitude pairs.  No screen display"
            "\r\nwill be generated."
            "\r\n\r\n\r\n\r\n\r\n"
            "\r\nPress ENTER to continue. . .\r\n");
  EXPECT_EQ(next, "next answer");
}

TEST_F(Bridge, EndOfInputAtTheEnterWaitIsReportedUnderTheBridgeRoutine) {
  write_file("statmask.bmp", mask_of(0x00));
  IoStatusConsole io_console;
  Display on_console(screen, io_console);
  struct Case {
    std::string routine;
    std::function<void()> call;
  };
  const std::vector<Case> cases{
      {"PREPLOT", [&] { on_console.PREPLOT(1, ids, values, title, marks, 5.1f); }},
      {"PRECONT", [&] { on_console.PRECONT(1, 4, values, title, 1.0f, 0.0f, 5.1f); }},
  };
  for (const Case& c : cases) {
    // The display and its console were built before this object, and each case has a new one, so
    // the console in use is the one that exists when the call is made.
    const quorvan::testing::MemoryIo run_io;  // no input
    try {
      c.call();
      // A call that returns normally would otherwise pass without a check.
      ADD_FAILURE() << c.routine << ": no error";
    } catch (const IoError& e) {
      EXPECT_EQ(e.number(), ErrorNumber::end_of_file) << c.routine;
      // The error must name the routine that the caller called, so the two cases expect different
      // names.
      EXPECT_EQ(e.routine(), c.routine);
    }
  }
}

TEST_F(Bridge, StationCountAbove96IsHeldToTheTable) {
  write_file("statmask.bmp", mask_of(0x00));
  // An empty list is not a missing one: the call succeeds, and the stations are merely marked as
  // having no place.
  write_file("station.lst", "");
  display.PREPLOT(200, ids, values, title, marks, 5.1f);
  EXPECT_TRUE(console.records.empty());
  // Index 95 is the last of the 96 table entries; that it is marked shows that the lookup ran to
  // the end of the table.
  EXPECT_EQ(display.state().stationtab[95].latitude, latitude_missing);
  display.PRECONT(200, 4, values, title, 1.0f, 0.0f, 5.1f);
  EXPECT_TRUE(console.records.empty());
}

}  // namespace
}  // namespace quorvan::display
