/*
 * Checks the printed station map from layout file to output. Each test writes a small layout,
 * opens it together with the print file, and calls a PRINTMP with station names, values, title and
 * marks. PRINTMP reads the layout, places the stations, draws outline, markers and values on its
 * grid and prints that grid; the object carries layout and grid over to its next call as the
 * layout's keep mode tells it. The tests then close the print file and compare its records, or
 * compare the console text for missing stations and the station listing.
 */
#include "mapper/print/printed_map.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "io/run_errors.h"
#include "io/statements.h"
#include "mapper/unit_numbers.h"
#include "tests/support/print_file.h"
#include "tests/support/memory_console.h"
#include "tests/support/temp_dir.h"

namespace quorvan {
namespace {

using quorvan::testing::block;
using quorvan::testing::header;
using quorvan::testing::InDirectory;
using quorvan::testing::num;
using quorvan::testing::read_bytes;
using quorvan::testing::records_of;
using quorvan::testing::station;
using quorvan::testing::TempDir;
using quorvan::testing::write_bytes;

using Header = quorvan::testing::LayoutHeader;

// One map line: blank, with texts put at their columns.
std::string row(int width, const std::vector<std::pair<int, std::string>>& texts) {
  // Columns count from 1, and a later text covers an earlier one. The start column must lie within
  // the width or one past it, as replace throws beyond that.
  std::string r(static_cast<std::size_t>(width), ' ');
  for (const auto& [col, text] : texts) r.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  return r;
}

// Expected for maps of one or two stations here; a map without stations has no credit record.
const std::string chronologies_credit =
    std::string(10, ' ') +
    "TREE-RING CHRONOLOGIES FROM THE QUORVAN SAMPLE DATA SET GENERATOR (SYNTHETIC VALUES)";
const std::string reconstructions_credit =
    std::string(20, ' ') +
    "RECONSTRUCTIONS FROM THE QUORVAN SAMPLE DATA SET GENERATOR (SYNTHETIC VALUES)";

class PrintedMapTest : public ::testing::Test {
 protected:
  // Unmarked is the value no_mark() gives, so it is set explicitly for every station.
  PrintedMapTest() { marks.fill(no_mark()); }
  // Must run before the first print: it writes the layout before opening it as an existing file,
  // and opens the print file too.
  void layout(const std::string& bytes) {
    write_bytes("TAPE71.DAT", bytes);
    io::open(MAP_LAYOUT, "TAPE71.DAT", io::Status::old_file);
    io::open(PRINT_FILE, "MAP.OUT", io::Status::new_file);
  }
  // The format code holds the width before the point and the decimals after it, so 5.2 prints
  // 12.34 in five characters.
  void print(int nosta, float fmtcode = 5.2f) {
    (*printmp)(nosta, ids, V, title, marks, fmtcode);
  }
  template <class F>
  std::string console_of(F body) {
    return run_io.output_of(body);
  }
  // The records of the map output file so far.
  std::vector<std::string> records() {
    // Closing makes the output complete for reading; a later print needs the unit opened again.
    io::close(PRINT_FILE);
    return records_of(read_bytes("MAP.OUT"));
  }

  TempDir dir;
  // Built from dir, so it has to be declared after it.
  InDirectory here{dir.path()};
  quorvan::testing::MemoryIo run_io;
  std::unique_ptr<PRINTMP> printmp = std::make_unique<PRINTMP>();
  StationIds ids{};
  StationVector V{};
  MapTitle title{};
  Marks marks{};
};

// With ialign 0 the decimal point falls on station column 40, so "12.34" starts on 38 and "1.23"
// on 39. With ialign 1 the text starts on 41, beside the station column. A mark replaces the point
// by "*", while a value too wide for the format fills the field with stars. The tie -2.25 prints
// as -2.2.
TEST_F(PrintedMapTest, ValueTextStandsOnItsStationColumn) {
  struct Case {
    float fmtcode;
    int ialign;
    float value;
    bool marked;
    int first;
    std::string text;
  };
  const std::vector<Case> cases = {
      {5.2f, 0, 12.34f, true, 38, "12*34"},  {5.2f, 1, 12.34f, true, 41, "12*34"},
      {4.2f, 0, 1.234f, false, 39, "1.23"},  {5.0f, 0, 3.0f, true, 36, "   3*"},
      {5.1f, 0, -2.25f, false, 37, " -2.2"}, {5.2f, 0, 123.456f, true, 38, "*****"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TempDir d;
    InDirectory in{d.path()};
    Header h;
    h.ialign = c.ialign;
    layout(header(h) + station("S1", 2, 40));
    // A new object holds no layout from the case before, so it reads the file just written.
    PRINTMP p;
    ids[0] = "S1";
    V[0] = c.value;
    marks[0] = c.marked ? significant_mark() : no_mark();
    p(1, ids, V, title, marks, c.fmtcode);
    const std::vector<std::string> r = records();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[3], "     " + row(50, {{c.first, c.text}}));
    EXPECT_EQ(p.blocks().STALOC.STALIN[0], 2);
    EXPECT_EQ(p.blocks().STALOC.STACOL[0], 40);
    io::close(MAP_LAYOUT);
  }
}

TEST_F(PrintedMapTest, CreditTitleAndMapLinesInOrder) {
  Header h;
  h.chars = "#   o";
  h.lmargn = 3;
  h.npcol = 20;
  layout(header(h) + block({{1, 1}, {3, 20}}) + station("S1", 2, 10) + station("S2", 3, 5));
  ids[0] = "S1";
  ids[1] = "S2";
  V[0] = 1.5f;
  V[1] = 2.5f;
  title[0] = "TITLE";
  title[11] = "END";
  print(2);
  // The title is twelve words padded to ten characters each, so title[11] starts after 110
  // characters.
  std::string words = "TITLE" + std::string(105, ' ') + "END       ";
  EXPECT_EQ(records(), (std::vector<std::string>{
                           chronologies_credit, "", std::string(10, ' ') + words, "",
                           "   " + row(20, {{1, "#"}}), "   " + row(20, {{8, " 1.50"}}),
                           "   " + row(20, {{3, " 2.50"}, {20, "#"}})}));
}

TEST_F(PrintedMapTest, NinetySixStationsGetTheReconstructionsCredit) {
  layout(header(Header{}));
  for (int n : {96, 77}) {
    console_of([&] { print(n); });  // every station lacks a record
    EXPECT_EQ(records().front(), reconstructions_credit) << n;
    // Only the print file is opened again; the layout was read by the first call and is still held
    // by printmp.
    io::open(PRINT_FILE, "MAP.OUT", io::Status::old_file);
  }
}

TEST_F(PrintedMapTest, NoStationsAndBlankTitle) {
  Header h;
  h.chars = "#   o";
  h.npcol = 10;
  // The layout names S1, but no station is asked for, so neither its marker nor a message appears.
  layout(header(h) + block({{2, 4}}) + station("S1", 1, 1));
  ids[0] = "S1";
  EXPECT_EQ(console_of([&] { print(0); }), "");
  // No credit, no title, no marker: the outline alone.
  EXPECT_EQ(records(), (std::vector<std::string>{"     " + row(10, {}),
                                                 "     " + row(10, {{4, "#"}}),
                                                 "     " + row(10, {})}));
}

TEST_F(PrintedMapTest, FirstRecordPlacesLaterTextCoversAndMissingIdIsReported) {
  Header h;
  h.chars = "    o";
  h.npcol = 20;
  layout(header(h) + station("A", 2, 10) + station("B", 2, 13) + station("A", 3, 5));
  ids[0] = "A";
  ids[1] = "B";
  ids[2] = "C";
  V[0] = 11.11f;
  V[1] = 22.22f;
  V[2] = 1.5f;
  EXPECT_EQ(console_of([&] { print(3); }),
            "\r\n" + std::string(14, ' ') + "NO ID MATCH FOR C          THE VALUE IS   1.500");
  const std::vector<std::string> r = records();
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[2], "     " + row(20, {}));
  // A's text covers columns 8 to 12 and B's 11 to 15. B is drawn later and wins the two shared
  // columns, leaving "11." before "22.22".
  EXPECT_EQ(r[3], "     " + row(20, {{8, "11.22.22"}}));
  EXPECT_EQ(r[4], "     " + row(20, {}));
  const StationPositions& pos = printmp->blocks().STALOC;
  EXPECT_EQ(pos.STALIN[0], 2);
  EXPECT_EQ(pos.STACOL[1], 13);
  // Zero line and column mark the unplaced station for later users of the positions.
  EXPECT_EQ(pos.STALIN[2], 0);
  EXPECT_EQ(pos.STACOL[2], 0);
}

TEST_F(PrintedMapTest, BlockEndsWithItsZeroLineRecordAndTheNextBlockFollows) {
  Header h;
  h.chars = "#+   ";
  h.nplin = 12;
  h.npcol = 40;
  // Block 1's end pair is its record's 3rd; (12, 30) after it is drawn, (12, 0) is not.
  const std::string block1 = num(5, 4) + num(5, 4) + num(5, 4) + num(6, 4) + "   0   0" +
                             num(12, 4) + num(30, 4) + num(12, 4) + num(0, 4) + "\r\n";
  layout(header(h) + block1 + block({{5, 6}, {7, 7}}));
  print(0);
  const std::vector<std::string> r = records();
  ASSERT_EQ(r.size(), 12u);
  // Both blocks have the point (5, 6); the later block's "+" covers the "#" of block 1.
  EXPECT_EQ(r[4], "     " + row(40, {{5, "#+"}}));
  EXPECT_EQ(r[6], "     " + row(40, {{7, "+"}}));
  EXPECT_EQ(r[11], "     " + row(40, {{30, "#"}}));
  // The count goes by whole records of ten pairs, not by the points given: each block is one
  // record.
  EXPECT_EQ(printmp->layout().NOUTPT[0], 10);
  EXPECT_EQ(printmp->layout().NOUTPT[1], 10);
}

TEST_F(PrintedMapTest, WhatTheGridKeepsBetweenMaps) {
  // Outline (1, 1), a marker on column 40 and the value from column 41:
  // 12.34, then the narrower 1.23, then no stations after the contour map
  // has asked for the outline again.
  struct Case {
    int keepmd;
    std::string second1, second2, third1, third2;
  };
  // Mode 3 clears nothing, so the "4" of 12.34 stays behind the shorter 1.23. Mode 2 clears the
  // values but keeps outline and marker, which leaves "o" on a map without stations. Mode 1 clears
  // everything and draws the outline again only on request.
  const std::vector<Case> cases = {
      {3, "#", "o1.234", "#", "o1.234"},
      {2, "#", "o1.23", "#", "o"},
      {1, "", "o1.23", "#", ""},  // without REDRAW the outline is gone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keepmd);
    TempDir d;
    InDirectory in{d.path()};
    Header h;
    h.chars = "#   o";
    h.ialign = 1;
    h.keepmd = c.keepmd;
    layout(header(h) + block({{1, 1}}) + station("S1", 2, 40));
    PRINTMP p;
    ids[0] = "S1";
    V[0] = 12.34f;
    p(1, ids, V, title, marks, 5.2f);
    V[0] = 1.23f;
    p(1, ids, V, title, marks, 4.2f);
    // Stands in for the contour map's request; the next print draws the outline and sets the field
    // back to "NO  ".
    p.blocks().STALOC.REDRAW = "YES ";
    p(0, ids, V, title, marks, 4.2f);
    EXPECT_EQ(p.blocks().STALOC.REDRAW, "NO  ");
    const std::vector<std::string> r = records();
    // Two maps with credit, empty record and three lines, then one without stations and so without
    // credit: 5 + 5 + 3.
    ASSERT_EQ(r.size(), 13u);
    EXPECT_EQ(r[3], "     " + row(50, {{40, "o12.34"}}));
    EXPECT_EQ(r[7], "     " + row(50, {{1, c.second1}}));
    EXPECT_EQ(r[8], "     " + row(50, {{40, c.second2}}));
    EXPECT_EQ(r[10], "     " + row(50, {{1, c.third1}}));
    EXPECT_EQ(r[11], "     " + row(50, {{40, c.third2}}));
    io::close(MAP_LAYOUT);
  }
}

TEST_F(PrintedMapTest, KeepModeZeroReadsTheNextLayoutAtTheNextCall) {
  Header h;
  h.chars = "#    ";
  h.keepmd = 0;
  h.npcol = 5;
  Header h2 = h;
  h2.chars = "*    ";
  // Station records run to the end of the file or to 250: the next layout
  // can only follow a full set.
  std::string stations;
  for (int n = 1; n <= 250; ++n) stations += station("S" + std::to_string(n), 1, 1);
  layout(header(h) + block({{1, 1}}) + stations + header(h2) + block({{1, 2}}));
  print(0);
  print(0);
  // The call fails before it prints, so the file still has three records from each of the two
  // earlier maps.
  EXPECT_THROW(print(0), IoError);  // a third layout is not there
  const std::vector<std::string> r = records();
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(r[0], "     #    ");
  EXPECT_EQ(r[3], "      *   ");
}

TEST_F(PrintedMapTest, KeepModeZeroWithOneLayoutEndsTheRunAtTheSecondCall) {
  Header h;
  h.keepmd = 0;
  layout(header(h) + station("S1", 2, 40));
  // The station records run to the end of the file, which leaves nothing for the second call to
  // read.
  print(0);
  try {
    print(0);
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.number(), ErrorNumber::end_of_file);
    EXPECT_EQ(e.routine(), "PRINTMP");
  }
}

TEST_F(PrintedMapTest, LayoutFilesThatCannotBePrinted) {
  std::string endless;
  for (int r = 0; r < 40; ++r) {
    for (int p = 0; p < 10; ++p) endless += num(1 + p, 4) + num(1 + r, 4);
    endless += "\r\n";
  }
  const auto with = [](void (*change)(Header&)) {
    Header h;
    change(h);
    return header(h);
  };
  const std::string one = with([](Header& h) { h.chars = "#    "; });
  struct Case {
    std::string name, bytes;
    ErrorNumber error;
  };
  const std::vector<Case> cases = {
      {"no end pair in 40 records", one + endless + block({}), ErrorNumber::layout_outline_unended},
      {"file ends inside a block", one + endless.substr(0, 82), ErrorNumber::end_of_file},
      {"58 lines", with([](Header& h) { h.nplin = 58; }), ErrorNumber::layout_header_range},
      {"131 columns", with([](Header& h) { h.npcol = 131; }), ErrorNumber::layout_header_range},
      {"no columns", with([](Header& h) { h.npcol = 0; }), ErrorNumber::layout_header_range},
      {"no margin", with([](Header& h) { h.lmargn = 0; }), ErrorNumber::layout_header_range},
      {"empty file", "", ErrorNumber::end_of_file},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir d;
    InDirectory in{d.path()};
    layout(c.bytes);
    PRINTMP p;
    try {
      // No stations are asked for, so the error comes from the layout alone.
      p(0, ids, V, title, marks, 5.2f);
      ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
      EXPECT_EQ(e.number(), c.error);
      EXPECT_EQ(e.routine(), "PRINTMP");
      EXPECT_NE(error_message(e.number()), error_message(ErrorNumber{0}));
    }
    // Both units are released here so that the next case can open files in its own directory.
    io::close(PRINT_FILE);
    io::close(MAP_LAYOUT);
  }
}

TEST_F(PrintedMapTest, AtMost250StationRecordsAreRead) {
  std::string stations;
  for (int n = 1; n <= 251; ++n) stations += station("S" + std::to_string(n), 1, 1);
  layout(header(Header{}) + stations);
  ids[0] = "S250";
  ids[1] = "S251";
  const std::string out = console_of([&] { print(2); });
  // S250 is the last record read and is found, so no message names it.
  EXPECT_EQ(out.find("S250"), std::string::npos);
  EXPECT_NE(out.find("NO ID MATCH FOR S251"), std::string::npos);
  EXPECT_EQ(printmp->layout().NLAYST, 250);
}

TEST_F(PrintedMapTest, StationsOffTheGridArePlacedButNotDrawn) {
  Header h;
  h.chars = "#   o";
  h.npcol = 10;
  layout(header(h) + block({{0, 5}, {2, 131}, {58, 2}, {-1, 3}}) + station("EDGE", 2, 129) +
         station("OFF", 60, 200) + station("LEFT", 3, 1));
  // No end pair before (0, 5): that pair ends the block itself.
  ids[0] = "EDGE";
  ids[1] = "OFF";
  ids[2] = "LEFT";
  V.fill(12.34f);
  print(3);
  const PrintGrid& grid = printmp->blocks().MAPGRD;
  // The text 12.34 runs from column 127 to 131 around its point on 129. The grid keeps it up to
  // column 130 and drops the last "4", although only ten columns are printed.
  EXPECT_EQ(grid.chr(2, 127), '1');
  EXPECT_EQ(grid.chr(2, 129), '.');
  EXPECT_EQ(grid.chr(2, 130), '3');
  EXPECT_EQ(printmp->blocks().STALOC.STALIN[1], 60);
  EXPECT_EQ(printmp->blocks().STALOC.STACOL[1], 200);
  const std::vector<std::string> r = records();
  // With the point on column 1, the "12" falls left of the grid and only ".34" is left.
  EXPECT_EQ(r[4], "     " + row(10, {{1, ".34"}}));
}

// Console listing: a header, then two entries a line, the second from
// column 59.
class ListingTest : public PrintedMapTest {
 protected:
  void SetUp() override {
    Header h;
    h.listsw = 1;
    layout(header(h) + station("S1", 1, 10) + station("S2", 2, 20) + station("S3", 3, 30));
    ids[0] = "S1";
    ids[1] = "S2";
    ids[2] = "S3";
    V[0] = 12.5f;
    V[1] = -3.25f;
    V[2] = 0.75f;
    marks[0] = significant_mark();
  }
  // One entry is 50 characters long. At the start of a console line its leading blank does not
  // appear, which is why the tests take substr(1) there; nine blanks then bring the second entry
  // to column 59.
  static std::string entry(int line, int col, const std::string& id, const std::string& value,
                           const std::string& cells) {
    return num(line, 8) + num(col, 8) + "   " + (id + std::string(10, ' ')).substr(0, 10) +
           value + "    " + cells;
  }
  static std::string header_bytes() {
    const std::string group = "    LINE   SPACE       ID       VARIABLE  MAP VALUE      ";
    return "\r\n" + group + group + "\r\n";
  }
  // The mark given in SetUp shows in the map text only; the value column keeps its plain point.
  const std::string e1 = entry(1, 10, "S1", "    12.50000", "12*50");
  const std::string e2 = entry(2, 20, "S2", "    -3.25000", "-3.25");
  const std::string e3 = entry(3, 30, "S3", "     0.75000", " 0.75");
};

TEST_F(ListingTest, TwoEntriesALineAndTheHalfCarriesToTheNextCall) {
  const std::string out = console_of([&] {
    print(3);
    print(1);
  });
  // Three entries leave the right half open. The second call writes a new header, yet its first
  // entry still goes to the right, after 58 blanks.
  EXPECT_EQ(out, header_bytes() + "\r\n" + e1.substr(1) + std::string(9, ' ') + e2 + "\r\n" +
                     e3.substr(1) + header_bytes() + std::string(58, ' ') + e1);
}

TEST_F(ListingTest, AnEntryAfterAMessageTakesTheRightHalfOfANewLine) {
  ids[1] = "NONE";
  const std::string out = console_of([&] { print(3); });
  // The side follows the entries listed, not the station number: the message takes a line of its
  // own, and S3, as the second entry, still belongs on the right.
  EXPECT_EQ(out, header_bytes() + "\r\n" + e1.substr(1) + "\r\n" + std::string(14, ' ') +
                     "NO ID MATCH FOR NONE       THE VALUE IS  -3.250" + "\r\n" +
                     std::string(58, ' ') + e3);
}

}  // namespace
}  // namespace quorvan
