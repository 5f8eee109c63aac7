// Map elements: the typed entry and its bounds, the recorded periods read
// back, and the save question.
#include "mapper/dialogue/elements.h"

#include <gtest/gtest.h>

#include <string>

#include "io/run_errors.h"
#include "mapper/dialogue/save_question.h"
#include "tests/support/expected_console.h"
#include "tests/support/in_process_dialogue.h"

namespace quorvan::testing {
namespace {

namespace fs = std::filesystem;

// The text may have at most 40 characters: the subtraction is unsigned, so a longer one would wrap
// round to a huge count. "MAP" gets 37 blanks.
std::string title40(std::string_view t) { return std::string(t) + blanks(40 - t.size()); }

// Answers of a first pass without difference maps and with one map, up to
// that map's elements.
std::string one_map_run(std::string_view entry) {
  // Seven blank answers take the defaults, "n" declines difference maps, "1" asks for one map and
  // three more blanks lead up to its elements. After the entry come the title MAP and three
  // blanks, so an entry must hold exactly the lines its questions use up; one line too few or too
  // many would shift the title.
  return std::string(7, '\n') + "n\n1\n\n\n\n" + std::string(entry) + "MAP\n\n\n\n";
}

// Only 1, 2 and 3 have a suffix of their own. From 4 upwards the answer is "th", also for 21, 22
// and 23, and the prompts of a run with many maps depend on that.
TEST(MapElements, OrdinalSuffix) {
  const std::pair<std::int32_t, std::string_view> cases[] = {
      {1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {21, "th"}, {22, "th"}, {23, "th"}};
  for (const auto& [k, suffix] : cases) EXPECT_EQ(ordinal_suffix(k), suffix) << k;
}

TEST(MapElements, MapKindWord) {
  struct Case {
    std::int32_t MAPNO, FIRSTMAP;
    Flag DIFFLG;
    Flag RBASMAP;
    const char* kind;
  };
  // Without difference maps the kind is AVERAGE, whatever the map number. With them, the map whose
  // number equals FIRSTMAP is the BASE map, unless RBASMAP is yes: then map 4 of a pass starting
  // at 4 is already a DIFFERENCE. The words are padded to ten characters because they are compared
  // with their blanks.
  const Case cases[] = {
      {1, 1, Flag::yes, Flag::no, "   BASE   "}, {2, 1, Flag::yes, Flag::no, "DIFFERENCE"},
      {4, 4, Flag::yes, Flag::no, "   BASE   "}, {4, 4, Flag::yes, Flag::yes, "DIFFERENCE"},
      {1, 1, Flag::no, Flag::no, "  AVERAGE "}, {5, 4, Flag::no, Flag::no, "  AVERAGE "},
  };
  for (const Case& k : cases) {
    const MapCall call{Build::emulating, k.MAPNO, k.FIRSTMAP, k.DIFFLG, k.RBASMAP};
    EXPECT_EQ(map_kind(call), k.kind)
        << k.MAPNO << " " << flag_text(k.DIFFLG).view() << flag_text(k.RBASMAP).view();
  }
}

// What the selected-years file holds after one typed entry: a restart
// discards everything typed for the map and shows the count question again.
TEST(MapElements, TypedEntryBoundsAndDefaults) {
  struct Case {
    std::string entry;
    std::string records;  // count and elements in READ.DAT
    std::size_t count_questions;
  };
  // The first line end closes the rejected line, the blank line after it takes the default count
  // of 1, and "1800 1" is then the one element kept.
  const std::string restart_then = "\n\n1800 1\n";
  const std::string after_restart = "  1\r\n1800   1\r\n";
  // The expected records show fixed columns: the year in 1 to 4, column 5 passed over, the number
  // of years in 6 to 8. So "1930   30" gives 3, " 1930" gives the year 193, and "    10" leaves
  // only a 0 in the second field, which takes the default 30. Blank elements become 1930 30 for
  // the first and 1900 60 for a later one. An element must lie within 1602 to 1963: 1602 + 362 - 1
  // = 1963 passes, while 1963 with 2 years would end in 1964 and restarts the map.
  const Case cases[] = {
      {"\n\n", "  1\r\n1930  30\r\n", 1},
      {"2\n\n\n", "  2\r\n1930  30\r\n1900  60\r\n", 1},
      {"\n    10\n", "  1\r\n1930  30\r\n", 1},
      {"\n1930\n", "  1\r\n1930   1\r\n", 1},
      {"\n1930,30\n", "  1\r\n1930  30\r\n", 1},
      {"\n1930   30\n", "  1\r\n1930   3\r\n", 1},
      {"\n1602 362\n", "  1\r\n1602 362\r\n", 1},
      {"\n1963 1\n", "  1\r\n1963   1\r\n", 1},
      {"51\n\n\n", "  1\r\n1930  30\r\n", 2},
      {"-1\n\n\n", "  1\r\n1930  30\r\n", 2},
      {"\n1963 2" + restart_then, after_restart, 2},
      {"\n1601 1" + restart_then, after_restart, 2},
      {"\n1964 1" + restart_then, after_restart, 2},
      {"\n     999" + restart_then, after_restart, 2},
      {"\n 1930" + restart_then, after_restart, 2},
      {"\n1930 -5" + restart_then, after_restart, 2},
      {"2\n1930 30\n1970 1" + restart_then, after_restart, 2},
  };
  for (const Case& k : cases) {
    RunDirectory dir(maps_skipped);
    const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, one_map_run(k.entry));
    // The last case types a good first element before a bad second one. The file must hold
    // neither, since a restart drops the whole map and not just the bad line.
    EXPECT_EQ(read_bytes(dir / "READ.DAT"), k.records + title40("MAP") + "\r\n") << k.entry;
    // The question is counted in the console output: once for a good entry, twice when the count
    // or an element was refused.
    const std::string asked = "\r\nEnter the number of element(s) in the  1st map";
    std::size_t times = 0;
    for (auto at = r.out.find(asked); at != std::string::npos; at = r.out.find(asked, at + 1))
      ++times;
    EXPECT_EQ(times, k.count_questions) << k.entry;
    EXPECT_EQ(r.status, 1) << k.entry;
  }
}

TEST(MapElements, FiftyElementsAreAccepted) {
  RunDirectory dir(maps_skipped);
  // 50 is the largest count taken; 51 is refused in the bounds test above. Each of the 50 blank
  // lines accepts one element's default.
  const ProcessResult r =
      run_in(dir.path(), QUORVAN_BINARY, one_map_run("50\n" + std::string(50, '\n')));
  std::string records = " 50\r\n1930  30\r\n";
  for (int i = 2; i <= 50; ++i) records += "1900  60\r\n";
  EXPECT_EQ(read_bytes(dir / "READ.DAT"), records + title40("MAP") + "\r\n");
  EXPECT_NE(r.out.find("\r\nEnter FIRST YEAR and NUMBER OF YEARS in the 50th element (1900 60) "),
            std::string::npos);
}

TEST(MapElements, NumbersAndSuffixesInThePrompts) {
  RunDirectory dir(maps_skipped);
  std::string answers = std::string(7, '\n') + "n\n22\n\n\n\n";
  // The first 21 maps are answered in full so that the count question of the 22nd is reached. That
  // map then gets 21 elements, a blank title and the three closing blanks.
  for (int map = 1; map <= 21; ++map) answers += typed_map_answers("", "");
  answers += "21\n" + std::string(21, '\n') + "\n\n\n\n";
  const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY, answers);
  EXPECT_NE(r.out.find(shown(element_count_question("22th", "  AVERAGE "))), std::string::npos);
  EXPECT_NE(r.out.find(shown(element_question("21th", "(1900 60)"))), std::string::npos);
  EXPECT_EQ(r.status, 1);
}

// Recorded periods are shown as read; a new title serves this map only.
TEST(MapElements, RecordedEntryIsShownAndTheFileKept) {
  RunDirectory dir(maps_skipped);
  // Two maps are recorded but the run asks for one. The second entry is there to show that the
  // rest of the file survives the reading of the first.
  const std::string recorded = "  3\r\n1930  30\r\n1961   1\r\n1700 100\r\n" +
                               title40("RECORDED TITLE") + "\r\n  1\r\n1800   2\r\n" +
                               title40("NEXT") + "\r\n";
  write_bytes(dir / "READ.DAT", recorded);
  // The first "y" stands where a typed run gives a blank, and makes the run read the recorded
  // periods. The second accepts the change of title, whose default is N.
  const ProcessResult r = run_in(dir.path(), QUORVAN_BINARY,
                                 std::string(7, '\n') + "n\n1\n\n\ny\ny\nNEW TITLE\n\n\n\n");
  const Lines shown_map = {
      "The number of element(s) in the  1st map which is the   AVERAGE  map is(are)   3",
      "The FIRST YEAR and NUMBER OF YEARS in the  1st element are 1930  30",
      "The FIRST YEAR and NUMBER OF YEARS in the  2nd element are 1961   1",
      "The FIRST YEAR and NUMBER OF YEARS in the  3rd element are 1700 100",
      "The title for this map are " + title40("RECORDED TITLE"),
      "Do you want to change it ? (N) "};
  // The blocks are searched for as one joined text, so nothing may appear between the echoed
  // periods, the title question and the save question.
  EXPECT_NE(r.out.find(shown(reading_input_data() + shown_map + retitle_question() +
                             save_question() + calculating())),
            std::string::npos)
      << r.out;
  // Compared byte for byte: NEW TITLE must not reach the file, although this map uses it.
  EXPECT_EQ(read_bytes(dir / "READ.DAT"), recorded);
  EXPECT_EQ(r.status, 1);
}

// A hand-edited count that the element list cannot hold ends the run with
// a message, before any element is read.
TEST(MapElements, RecordedCountOutsideOneToFiftyEndsTheRun) {
  // The counts lie just outside the range on both sides, 0 and 51, with a negative one and the
  // largest that three columns can hold.
  for (const char* count : {" 51", "  0", " -3", "999"}) {
    RunDirectory dir(maps_skipped);
    write_bytes(dir / "READ.DAT", std::string(count) + "\r\n1930  30\r\n" + title40("") + "\r\n");
    const ProcessResult r =
        run_in(dir.path(), QUORVAN_BINARY, std::string(7, '\n') + "n\n1\n\n\ny\n\n\n\n");
    char message[100];
    // The count is shown four wide, so " 51" appears as "HOLDS  51 ELEMENTS". atoi passes over the
    // leading blanks of the recorded text.
    std::snprintf(message, sizeof message,
                  "    READ.DAT HOLDS%4d ELEMENTS FOR MAP   1.  A MAP HAS 1 TO 50 ELEMENTS.",
                  std::atoi(count));
    // Matching the end of the output shows that no element was echoed and no further question
    // asked after the message.
    EXPECT_TRUE(r.out.ends_with(shown(reading_input_data() + Lines{"", message}) + "\r\n"))
        << count << r.out;
    EXPECT_EQ(r.err, "Execution terminated : ERROR\n") << count;
    EXPECT_EQ(r.status, 1) << count;
    EXPECT_FALSE(fs::exists(dir / "fort15")) << count;
  }
}

// The save question, run inside the test: the unit of the map's BASE
// records and the run's list of BASE files.
TEST(MapElements, SaveQuestion) {
  struct Case {
    std::int32_t saved_before;
    const char* answers;
    std::int32_t BASUNIT;
    std::int32_t saved_after;
    const char* created;  // the file of the new entry
    Lines shown;
  };
  const Lines exists = {"", "FILE ALREADY EXISTS.  USE ANOTHER NAME! ", ""};
  const Lines full = {"",
                      "NO MORE FILES CAN BE SAVED IN THIS RUN.  THESE DATA ARE NOT SAVED. ", ""};
  // A map that is not saved gets unit 15. A saved one gets 17 plus the number of files saved
  // before it, so the second file is on 18. A blank name means QUOREF.DAT, and a name already on
  // disk is asked for again. With the list at its capacity a "y" is answered by a message, without
  // the name question, and the data go to unit 15.
  const Case cases[] = {
      {0, "n\n", 15, 0, nullptr, save_question() + calculating()},
      {0, "\n", 15, 0, nullptr, save_question() + calculating()},
      {0, "y\n\n", 17, 1, "QUOREF.DAT", save_question() + save_name_question() + calculating()},
      {1, "Y\nMINE.DAT\n", 18, 2, "MINE.DAT",
       save_question() + save_name_question() + calculating()},
      {0, "y\nOLD.DAT\n\n", 17, 1, "QUOREF.DAT",
       save_question() + save_name_question() + exists + save_name_question() + calculating()},
      {BaseFileList::capacity, "y\n", 15, BaseFileList::capacity, nullptr,
       save_question() + full + calculating()},
  };
  for (const Case& k : cases) {
    InProcessDialogue d;
    write_bytes(d.dir() / "OLD.DAT", "kept\r\n");
    BaseFileList bases;
    // Only the count is preset, as if earlier maps had been saved; their names are not filled in.
    bases.NSAVFIL = k.saved_before;
    // Starting from 0, a unit the question never produces, shows that it sets the unit also when
    // nothing is saved.
    io::Unit BASUNIT{0};
    const std::string out = d.run(k.answers, [&] { ask_save(BASUNIT, bases); });
    EXPECT_EQ(out, shown(k.shown) + "\r\n") << k.answers;
    EXPECT_EQ(BASUNIT.number(), k.BASUNIT) << k.answers;
    EXPECT_EQ(bases.NSAVFIL, k.saved_after) << k.answers;
    if (k.created != nullptr) {
      // The count has already gone up, so the new name is in the entry before it: index 1 when
      // saved_after is 2.
      EXPECT_EQ(bases.SAVFIL[static_cast<std::size_t>(k.saved_after - 1)], k.created);
      EXPECT_TRUE(fs::exists(d.dir() / k.created)) << k.answers;
    }
    EXPECT_EQ(read_bytes(d.dir() / "OLD.DAT"), "kept\r\n");
  }
}

}  // namespace
}  // namespace quorvan::testing
