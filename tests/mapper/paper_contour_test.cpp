/*
 * Checks the contour map that CONTUR2 writes to the print file. Station positions and outline
 * points go straight into a PrintBlocks and the values into V, and CONTUR2 draws from them with a
 * contour interval and a middle value. The print file is then closed and read back as records: the
 * legend, an empty record, then one record a map line, so map line i is record i + 1. The last
 * test runs CONTUR2 between two printed station maps that share one set of blocks.
 */
#include "mapper/print/paper_contour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "io/statements.h"
#include "mapper/print/printed_map.h"
#include "mapper/unit_numbers.h"
#include "tests/support/print_file.h"
#include "tests/support/memory_console.h"
#include "tests/support/temp_dir.h"

namespace quorvan {
namespace {

using quorvan::testing::InDirectory;
using quorvan::testing::read_bytes;
using quorvan::testing::records_of;
using quorvan::testing::TempDir;
using quorvan::testing::write_bytes;

// The legend record from its eleven printed boundaries.
std::string legend(const std::vector<std::string>& bounds) {
  // Symbols of the ten classes between neighbouring boundaries; lower values print blank and
  // higher ones "$". With boundaries 5 to 15, 10.5 lies between the sixth and seventh and prints
  // "+".
  const std::string symbols = "<./:-+\\=*>";
  std::string s = std::string(10, ' ') + "BLANK<" + bounds[0];
  for (std::size_t k = 1; k < 11; ++k) s += std::string("<[") + symbols[k - 1] + "]<" + bounds[k];
  // The carriage return stays inside the record, so the underscores belong to the same printed
  // line. The two parts make 126 + 122 = 248 characters, the length the legend test expects.
  s += "<[$]\r" + std::string(6, ' ');
  for (int n = 0; n < 5; ++n) s += std::string(9, ' ') + "_";
  s += std::string(6, ' ');
  for (int n = 0; n < 6; ++n) s += std::string(9, ' ') + "_";
  return s;
}

// A print area of 11 lines and 21 columns whose block-1 outline runs along
// its border, except on line 4, which has no outline point.
class PaperContourTest : public ::testing::Test {
 protected:
  // The members exist before this body runs, so MAP.OUT is opened from inside the temporary
  // directory.
  PaperContourTest() {
    io::open(PRINT_FILE, "MAP.OUT", io::Status::new_file);
    std::vector<std::pair<int, int>> border;
    for (int j = 1; j <= 21; ++j) {
      border.push_back({1, j});
      border.push_back({11, j});
    }
    for (int i = 2; i <= 10; ++i)
      if (i != 4) {
        border.push_back({i, 1});
        border.push_back({i, 21});
      }
    outline(1, border);
  }

  // Takes the block number from 1 and replaces the whole block. The zeros wipe the points of an
  // earlier call, which is how outline(1, {}) removes the constructor's border.
  void outline(int b, const std::vector<std::pair<int, int>>& points) {
    auto& lin = blocks->STALOC.OUTLIN[static_cast<std::size_t>(b - 1)];
    auto& col = blocks->STALOC.OUTCOL[static_cast<std::size_t>(b - 1)];
    lin.fill(0);
    col.fill(0);
    for (std::size_t k = 0; k < points.size(); ++k) {
      lin[k] = points[k].first;
      col[k] = points[k].second;
    }
  }
  // Line and column 0 stand for a station without a print position.
  void station(int k, int line, int col, float v) {
    blocks->STALOC.STALIN[static_cast<std::size_t>(k - 1)] = line;
    blocks->STALOC.STACOL[static_cast<std::size_t>(k - 1)] = col;
    V[static_cast<std::size_t>(k - 1)] = v;
  }
  // Closes the print file before reading it back, so a test that contours again must open the unit
  // first.
  std::vector<std::string> contour(int nosta, int nnear, float cint, float xmid) {
    CONTUR2(*blocks, nosta, nnear, 11, 21, V, cint, xmid);
    io::close(PRINT_FILE);
    return records_of(read_bytes("MAP.OUT"));
  }
  // Ten blanks stand before column 1, so column j is character 9 + j counted from 0; column 11 is
  // [20].
  static std::string line(const std::string& cells) { return std::string(10, ' ') + cells; }

  TempDir dir;
  InDirectory here{dir.path()};
  quorvan::testing::MemoryIo run_io;
  std::unique_ptr<PrintBlocks> blocks = std::make_unique<PrintBlocks>();
  StationVector V{};
};

// The sixth boundary lies near the middle value and the others step away from it by the interval:
// with interval 1, 10.3 gives 10 and -2.3 gives -1. The interval also sets the decimals: none for
// 1 and 100, one for 0.5, two for 0.25 and 0.
TEST_F(PaperContourTest, LegendBoundariesUnderTheIntervalsFormat) {
  struct Case {
    float cint, xmid;
    std::vector<std::string> bounds;
  };
  const std::vector<Case> cases = {
      {1.0f, 10.3f,
       {"   5.", "   6.", "   7.", "   8.", "   9.", "  10.", "  11.", "  12.", "  13.", "  14.", "  15."}},
      {1.0f, -2.3f,
       {"  -6.", "  -5.", "  -4.", "  -3.", "  -2.", "  -1.", "   0.", "   1.", "   2.", "   3.", "   4."}},
      {0.25f, 0.0f,
       {"-1.25", "-1.00", "-0.75", "-0.50", "-0.25", " 0.00", " 0.25", " 0.50", " 0.75", " 1.00", " 1.25"}},
      {0.5f, 1.0f,
       {" -1.5", " -1.0", " -0.5", "  0.0", "  0.5", "  1.0", "  1.5", "  2.0", "  2.5", "  3.0", "  3.5"}},
      {0.0f, 4.0f,
       {" 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 0.00", " 0.00"}},
      {100.0f, 1000.0f,
       {" 500.", " 600.", " 700.", " 800.", " 900.", "1000.", "1100.", "1200.", "1300.", "1400.", "1500."}},
  };
  // One station serves all cases, since the expected boundaries depend on cint and xmid alone.
  station(1, 6, 6, 1.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cint);
    TempDir d;
    InDirectory in{d.path()};
    io::open(PRINT_FILE, "MAP.OUT", io::Status::new_file);
    const std::vector<std::string> r = contour(1, 4, c.cint, c.xmid);
    ASSERT_EQ(r.size(), 13u);
    EXPECT_EQ(r[0].size(), 248u);
    EXPECT_EQ(r[0], legend(c.bounds));
    EXPECT_EQ(r[1], "");
  }
}

TEST_F(PaperContourTest, EqualValuesFillTheOutlineWithOneClass) {
  station(1, 5, 5, 10.5f);
  station(2, 8, 15, 10.5f);
  const std::vector<std::string> r = contour(2, 4, 1.0f, 10.3f);
  ASSERT_EQ(r.size(), 13u);
  const std::string inside = "M" + std::string(19, '+') + "M";
  std::vector<std::string> want{r[0], ""};
  for (int i = 1; i <= 11; ++i) {
    std::string cells = i == 1 || i == 11 ? std::string(21, 'M') : inside;
    if (i == 4) cells = std::string(21, ' ');  // no outline point on the line
    if (i == 5) cells[4] = 'L';                // both highest and lowest: "L" stays
    want.push_back(line(cells));
  }
  EXPECT_EQ(r, want);
}

TEST_F(PaperContourTest, TiesGoToTheLowerStationAndUnplacedStationsWeighAtTheCorner) {
  // With one nearest station every node on column 11 lies as far from
  // station 1 as from station 2, and takes station 1's value.
  // Halves keep every cell off the class boundaries.
  station(1, 6, 6, 20.5f);
  station(2, 6, 16, 0.5f);
  std::vector<std::string> r = contour(2, 1, 1.0f, 10.3f);
  ASSERT_EQ(r.size(), 13u);
  // The value falls evenly from 20.5 on column 11 to 0.5 on column 21, 2 a column: 18.5 and 16.5
  // print "$", 14.5 ">", 12.5 "=", 10.5 "+", 8.5 ":", 6.5 ".", then 4.5 and 2.5 blank.
  const std::string symbols = std::string(11, '$') + "$$>=+:.  ";  // columns 1 to 20
  std::string body = "M" + symbols.substr(1) + "M";
  EXPECT_EQ(r[3], line(body));
  std::string six = body;
  six[5] = 'H';
  six[15] = 'L';
  EXPECT_EQ(r[7], line(six));

  // Station 3 has no print position; it is the lowest, so no "L" shows, and
  // as a point at (0, 0) it gives the node (1, 1) its value.
  io::open(PRINT_FILE, "MAP2.OUT", io::Status::new_file);
  station(3, 0, 0, -100.0f);
  CONTUR2(*blocks, 3, 1, 11, 21, V, 1.0f, 10.3f);
  io::close(PRINT_FILE);
  r = records_of(read_bytes("MAP2.OUT"));
  ASSERT_EQ(r.size(), 13u);
  EXPECT_EQ(r[3].substr(10, 3), "M  ");
  // Starts after the legend, whose word BLANK has an "L" of its own.
  for (std::size_t n = 2; n < r.size(); ++n) EXPECT_EQ(r[n].find('L'), std::string::npos);
}

TEST_F(PaperContourTest, StationOnANodeKeepsItsOwnValueInItsCell) {
  // Station 1 stands on the node (6, 11), weighed as one position away:
  // the node takes 11.33 (class 8), its own cell its 10.5 (class 7).
  station(1, 6, 11, 10.5f);
  // Stations 2 and 3 are ten positions from the node. The expected 11.33 comes from weights of one
  // over the distance: (10.5 + 0.05 + 3.05) / 1.2.
  station(2, 6, 1, 0.5f);
  station(3, 6, 21, 30.5f);
  const std::vector<std::string> r = contour(3, 4, 1.0f, 10.3f);
  ASSERT_EQ(r.size(), 13u);
  EXPECT_EQ(r[6][20], '\\');
  EXPECT_EQ(r[7][20], '+');
  EXPECT_EQ(r[8][20], '\\');
}

TEST_F(PaperContourTest, WithoutBlockOneOnlyMarksShow) {
  outline(1, {});
  // Only (3, 4) is inside the 11 by 21 area; the others miss it by one line or one column. Block 2
  // gives marks but no filled cells, as the fill needs block 1.
  outline(2, {{3, 4}, {12, 4}, {3, 22}, {5, 0}});
  station(1, 6, 6, 20.0f);
  station(2, 9, 16, 0.0f);
  const std::vector<std::string> r = contour(2, 4, 1.0f, 10.3f);
  ASSERT_EQ(r.size(), 13u);
  for (int i = 1; i <= 11; ++i) {
    std::string cells(21, ' ');
    if (i == 3) cells[3] = 'M';
    if (i == 6) cells[5] = 'H';
    if (i == 9) cells[15] = 'L';
    EXPECT_EQ(r[static_cast<std::size_t>(i + 1)], line(cells)) << i;
  }
}

TEST_F(PaperContourTest, LeavesTheAreaBlankAndAsksForTheOutline) {
  station(1, 5, 5, 10.5f);
  blocks->MAPGRD.at(12, 22) = char_cell('#');  // beyond the area
  contour(1, 4, 1.0f, 10.3f);
  for (int i = 1; i <= 11; ++i)
    for (int j = 1; j <= 21; ++j) EXPECT_EQ(blocks->MAPGRD.at(i, j), GridCell()) << i << "," << j;
  EXPECT_EQ(blocks->MAPGRD.chr(12, 22), '#');
  // This request makes the next printed map draw its outline again on the blanked grid.
  EXPECT_EQ(blocks->STALOC.REDRAW, "YES ");
}

// The printed station map and the contour map of the same map in turn.
TEST(PrintedThenContourMap, ContourUsesThePrintPositionsAndTheNextMapRedrawsTheOutline) {
  TempDir dir;
  InDirectory here{dir.path()};
  const quorvan::testing::MemoryIo run_io;
  quorvan::testing::LayoutHeader h;
  h.chars = "#   o";
  h.lmargn = 2;
  h.nplin = 11;
  h.npcol = 21;
  const std::string layout = quorvan::testing::header(h) +
                             quorvan::testing::block({{1, 1}, {1, 11}, {1, 21}}) +
                             quorvan::testing::station("S1", 6, 11);
  write_bytes("TAPE71.DAT", layout);
  io::open(MAP_LAYOUT, "TAPE71.DAT", io::Status::old_file);
  io::open(PRINT_FILE, "MAP.OUT", io::Status::new_file);

  auto printmp = std::make_unique<PRINTMP>();
  StationIds ids{};
  ids[0] = "S1";
  // No layout record has this name, so station 2 gets no print position.
  ids[1] = "NONE";
  StationVector V{};
  V[0] = 1.0f;
  V[1] = 2.0f;
  MapTitle title{};
  Marks marks{};
  marks.fill(no_mark());
  (*printmp)(2, ids, V, title, marks, 5.2f);
  // Works on the blocks that printmp owns, so it finds the positions the first map stored there.
  CONTUR2(printmp->blocks(), 2, 4, 11, 21, V, 1.0f, 1.0f);
  (*printmp)(2, ids, V, title, marks, 5.2f);
  io::close(PRINT_FILE);

  const std::vector<std::string> r = records_of(read_bytes("MAP.OUT"));
  // 2 + 11 printed, 2 + 11 contour, 2 + 11 printed.
  ASSERT_EQ(r.size(), 39u);
  const std::vector<std::string> first(r.begin(), r.begin() + 13);
  const std::vector<std::string> again(r.begin() + 26, r.end());
  EXPECT_EQ(first, again);
  // The credit and an empty record come before the first map line; a blank title adds none.
  EXPECT_EQ(first[2], "  #         #         #");
  // Station 1 is the lowest and has its "L"; station 2, the highest, has no
  // print position and no "H".
  EXPECT_EQ(r[13 + 2 + 5].substr(10), std::string(10, ' ') + "L" + std::string(10, ' '));
  for (std::size_t n = 13; n < 26; ++n) EXPECT_EQ(r[n].find('H'), std::string::npos);
}

}  // namespace
}  // namespace quorvan
