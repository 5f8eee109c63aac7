#include "mapper/print/layout_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvan {
namespace {

std::string line_text(const PrintGrid& g, int line, int from, int to) {
  std::string s;
  for (int j = from; j <= to; ++j) s += g.chr(line, j);
  return s;
}

// Compares whole cells with a default GridCell, so a cell counts as soon as it differs in more
// than its first character.
int non_blank(const PrintGrid& g) {
  int n = 0;
  for (const GridCell& c : g.MAPCEL) n += c != GridCell();
  return n;
}

ValueCells cells_of(const std::string& text) {
  ValueCells v;
  for (std::size_t n = 0; n < text.size(); ++n) v[n] = char_cell(text[n]);
  return v;
}

// The whole part of the code is the width and the first decimal the number of decimals; the sign
// is dropped, so -5.2 gives 5 and 2. The float nearest to 5.2 lies just below it, so cutting the
// bare fraction times ten could give 1 instead of 2.
TEST(FieldShape, WidthAndDecimalsTruncate) {
  struct Case {
    float code;
    int width, decimals;
  };
  for (const Case& c : std::vector<Case>{{5.2f, 5, 2}, {5.1f, 5, 1}, {5.0f, 5, 0}, {4.2f, 4, 2},
                                         {-5.2f, 5, 2}, {6.3f, 6, 3}}) {
    const FieldShape s = field_shape(c.code);
    EXPECT_EQ(s.IWIDTH, c.width) << c.code;
    EXPECT_EQ(s.IDECML, c.decimals) << c.code;
  }
}

// A record holds ten (line, column) pairs, so pair 4 of record 2 lands at index 10 + 3 = 13. The
// result turns true with the record that has a zero line.
TEST(OutlineRecords, BlockEndsWithTheRecordOfItsFirstZeroLine) {
  StationPositions pos;
  const std::array<std::int32_t, 20> first{5, 5, 5, 6, 5, 7, 5, 8, 5, 9,
                                           6, 9, 7, 9, 8, 9, 9, 9, 9, 8};
  // The end pair is the record's 3rd; the pairs after it still count.
  const std::array<std::int32_t, 20> last{9, 7, 9, 6, 0, 0, 12, 30, 12, 0,
                                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_FALSE(store_outline_record(pos, 2, 1, first));
  EXPECT_TRUE(store_outline_record(pos, 2, 2, last));
  EXPECT_EQ(pos.OUTLIN[1][10], 9);
  EXPECT_EQ(pos.OUTCOL[1][10], 7);
  EXPECT_EQ(pos.OUTLIN[1][13], 12);
  EXPECT_EQ(pos.OUTCOL[1][13], 30);

  MapLayout lay;
  lay.OUTCHR[1] = char_cell('#');
  // Twenty points take in both records, so drawing passes the zero pair at index 12 and still
  // reaches (12, 30). The 13 cells are ten from the first record, two before the zero pair and
  // this one.
  lay.NOUTPT[1] = 20;
  PrintGrid grid;
  lay.draw_outline(grid, pos);
  EXPECT_EQ(grid.chr(12, 30), '#');
  EXPECT_EQ(line_text(grid, 5, 5, 9), "#####");
  EXPECT_EQ(non_blank(grid), 13);  // (12, 0) and the zero pairs draw nothing
}

TEST(Outline, LaterBlockWinsAndPointsOffTheGridAreSkipped) {
  StationPositions pos;
  MapLayout lay;
  lay.OUTCHR = {char_cell('1'), char_cell('2'), char_cell(' '), char_cell('4'), char_cell(' ')};
  pos.OUTLIN[0] = {};
  const std::vector<std::array<int, 2>> one{{3, 3}, {3, 4}, {58, 4}, {3, 131}, {-2, 5}, {57, 130}};
  for (std::size_t k = 0; k < one.size(); ++k) {
    pos.OUTLIN[0][k] = one[k][0];
    pos.OUTCOL[0][k] = one[k][1];
  }
  pos.OUTLIN[3][0] = 3;
  pos.OUTCOL[3][0] = 4;
  // Both counts exceed the points set above; the zero pairs that fill the rest draw nothing.
  lay.NOUTPT = {10, 0, 0, 10};
  PrintGrid grid;
  lay.draw_outline(grid, pos);
  EXPECT_EQ(line_text(grid, 3, 3, 4), "14");
  EXPECT_EQ(grid.chr(57, 130), '1');
  EXPECT_EQ(non_blank(grid), 3);
}

class StationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lay.OUTCHR[4] = char_cell('o');
    add("ALPHA", 10, 20);
    add("BETA", 11, 30);
    add("ALPHA", 40, 40);  // a second record of the same id places nothing
    add(" GAMMA", 12, 50);
    add("FAR", 70, 200);
  }
  // Appends at NLAYST, so the order of the calls in SetUp fixes the record numbers that find
  // returns.
  void add(const char* id, int line, int col) {
    const std::size_t n = static_cast<std::size_t>(lay.NLAYST++);
    lay.LAYID[n] = id;
    lay.LAYLIN[n] = line;
    lay.LAYCOL[n] = col;
  }
  MapLayout lay;
  PrintGrid grid;
  StationIds ids{};
};

// The result is a record number from 1, with 0 for no match. Trailing blanks are padding, but a
// leading blank is part of the id.
TEST_F(StationsTest, FirstRecordOfAnIdMatchedOnAllTenCharacters) {
  EXPECT_EQ(lay.find("ALPHA"), 1);
  EXPECT_EQ(lay.find("ALPHA     "), 1);
  EXPECT_EQ(lay.find("GAMMA"), 0);
  EXPECT_EQ(lay.find(" GAMMA"), 4);
  EXPECT_EQ(lay.find("DELTA"), 0);
}

TEST_F(StationsTest, MarkersForStationsWithRecords) {
  ids[0] = "ALPHA";
  ids[1] = "DELTA";
  ids[2] = "FAR";
  ids[3] = "BETA";
  lay.draw_markers(grid, ids, 3);
  EXPECT_EQ(grid.chr(10, 20), 'o');
  EXPECT_EQ(non_blank(grid), 1);  // BETA is beyond NOSTA, FAR beyond the grid

  // A blank marker character draws nothing, even for ALPHA and BETA, which have records on the
  // grid.
  lay.OUTCHR[4] = GridCell();
  PrintGrid none;
  lay.draw_markers(none, ids, 4);
  EXPECT_EQ(non_blank(none), 0);
}

TEST(PlaceValue, MarkOnTheDecimalPointAndTheTextCutAtTheGridEdge) {
  const FieldShape f52{5, 2};
  const Mark star = significant_mark();
  {
    // Aligned on the point: the text starts w - d - 1 columns left of 40.
    PrintGrid g;
    // The text starts in column 38, so its point, at offset 5 - 2 - 1 = 2, falls on column 40. The
    // mark replaces it both on the grid and in the returned cells.
    const ValueCells placed = place_value(g, 9, 40 - 3 + 1, f52, cells_of("12.34"), star);
    EXPECT_EQ(line_text(g, 9, 37, 43), " 12*34 ");
    EXPECT_EQ(g.chr(9, 40), '*');
    EXPECT_EQ(g.at(9, 40), star);
    EXPECT_EQ(placed[2], star);
  }
  {
    PrintGrid g;
    place_value(g, 9, 41, f52, cells_of("12.34"), no_mark());
    EXPECT_EQ(line_text(g, 9, 41, 45), "12.34");
    EXPECT_EQ(g.at(9, 41), GridCell("1"));
  }
  {
    PrintGrid g;
    place_value(g, 2, 20 - 5 + 1, {5, 0}, cells_of("   3."), star);
    EXPECT_EQ(line_text(g, 2, 16, 20), "   3*");
  }
  {
    PrintGrid g;
    // Columns 128 to 130 take "12*"; the two digits after the point fall off the edge.
    place_value(g, 57, 128, f52, cells_of("12.34"), star);
    EXPECT_EQ(line_text(g, 57, 128, 130), "12*");
    EXPECT_EQ(non_blank(g), 3);
    place_value(g, 58, 10, f52, cells_of("12.34"), star);
    // The text covers columns -2 to 2, so only its last two characters are on the grid.
    place_value(g, 1, -2, f52, cells_of("12.34"), no_mark());
    EXPECT_EQ(line_text(g, 1, 1, 2), "34");
  }
}

TEST(CleanGrid, KeepModes) {
  StationPositions pos;
  pos.STALIN[0] = 5;
  pos.STACOL[0] = 10;
  pos.STALIN[1] = 0;  // unplaced
  pos.STACOL[1] = 0;
  const FieldShape f52{5, 2};
  const auto filled = [] {
    PrintGrid g;
    g.NPLIN = 50;
    g.NPCOL = 95;
    g.at(5, 3) = char_cell('*');   // outline
    g.at(5, 10) = char_cell('o');  // marker under the value
    // The five columns of a value of width 5 that starts at 10 - 3 + 1 = 8; the marker in column
    // 10 is overwritten.
    for (int j = 8; j <= 12; ++j) g.at(5, j) = char_cell('9');
    g.at(51, 96) = char_cell('x');  // beyond the printed area
    return g;
  };
  PrintGrid keep = filled();
  clean_grid(keep, pos, 2, 3, 3, f52);
  EXPECT_EQ(line_text(keep, 5, 3, 12), "*    99999");

  PrintGrid values = filled();
  // Keep mode 2 blanks the value but leaves the outline, so that cell and the one beyond the
  // printed area remain.
  clean_grid(values, pos, 2, 2, 3, f52);
  EXPECT_EQ(line_text(values, 5, 3, 13), "*          ");
  EXPECT_EQ(non_blank(values), 2);

  PrintGrid all = filled();
  clean_grid(all, pos, 2, 0, 3, f52);
  EXPECT_EQ(non_blank(all), 1);
  EXPECT_EQ(all.chr(51, 96), 'x');
}

}  // namespace
}  // namespace quorvan
