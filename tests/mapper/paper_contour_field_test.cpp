#include "mapper/print/paper_contour_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace quorvan {
namespace {

struct Station {
  int line;
  int col;
  double value;
};

// Inverse-distance weighting over the nnear nearest stations, written out
// in double from the rule: distance 0 counts as 1, ties go to the lower
// number.
double reference_node(const std::vector<Station>& s, int nnear, int line, int col) {
  std::vector<double> d2;
  for (const Station& st : s) {
    const double d = std::pow(st.col - col, 2) + std::pow(st.line - line, 2);
    d2.push_back(d == 0 ? 1.0 : d);
  }
  double sv = 0, sw = 0;
  for (int n = 0; n < nnear; ++n) {
    std::size_t best = 0;
    for (std::size_t k = 1; k < s.size(); ++k)
      if (d2[k] < d2[best]) best = k;
    sv += s[best].value / std::sqrt(d2[best]);
    sw += 1 / std::sqrt(d2[best]);
    d2[best] = 1e20;
  }
  return sv / sw;
}

class ContourFieldTest : public ::testing::Test {
 protected:
  void place(const std::vector<Station>& s) {
    stations = s;
    for (std::size_t k = 0; k < s.size(); ++k) {
      pos.STALIN[k] = s[k].line;
      pos.STACOL[k] = s[k].col;
      V[k] = static_cast<float>(s[k].value);
    }
  }
  int nosta() const { return static_cast<int>(stations.size()); }
  void outline(int block, const std::vector<std::pair<int, int>>& points) {
    for (std::size_t k = 0; k < points.size(); ++k) {
      pos.OUTLIN[static_cast<std::size_t>(block - 1)][k] = points[k].first;
      pos.OUTCOL[static_cast<std::size_t>(block - 1)][k] = points[k].second;
    }
  }
  std::string line_text(int line, int ncols) const {
    std::string s;
    for (int j = 1; j <= ncols; ++j) s += grid.chr(line, j);
    return s;
  }

  PrintGrid grid;
  StationPositions pos;
  StationVector V{};
  std::vector<Station> stations;
};

TEST(NodeLattice, EveryFifthLineAndTenthColumnAndTheLast) {
  struct Case {
    int nlines, ncols;
    std::vector<int> lines, cols;
  };
  const std::vector<Case> cases = {
      {50, 95, {1, 6, 11, 16, 21, 26, 31, 36, 41, 46, 50}, {1, 11, 21, 31, 41, 51, 61, 71, 81, 91, 95}},
      {51, 91, {1, 6, 11, 16, 21, 26, 31, 36, 41, 46, 51}, {1, 11, 21, 31, 41, 51, 61, 71, 81, 91}},
      {55, 120, {1, 6, 11, 16, 21, 26, 31, 36, 41, 46, 51, 55},
       {1, 11, 21, 31, 41, 51, 61, 71, 81, 91, 101, 111, 120}},
      {1, 1, {1}, {1}},
      {2, 12, {1, 2}, {1, 11, 12}},
  };
  for (const Case& c : cases) {
    const Lattice t = node_lattice({c.nlines, c.ncols});
    EXPECT_EQ(std::vector<int>(t.lines.begin(), t.lines.begin() + t.nline), c.lines) << c.nlines;
    EXPECT_EQ(std::vector<int>(t.cols.begin(), t.cols.begin() + t.ncol), c.cols) << c.ncols;
  }
}

TEST_F(ContourFieldTest, NodeValuesByHand) {
  // Station 1 on the node (1, 1) weighs as one position away.
  place({{1, 1, 0.0}, {1, 21, 10.0}});
  EXPECT_FLOAT_EQ(node_value(pos, V, 2, 2, 1, 11), 5.0f);
  EXPECT_NEAR(node_value(pos, V, 2, 2, 1, 1), 0.5 / 1.05, 1e-6);
  // Equal distances: the lower-numbered station is taken first.
  place({{1, 5, 3.0}, {1, 17, 8.0}});
  EXPECT_FLOAT_EQ(node_value(pos, V, 2, 1, 1, 11), 3.0f);
}

TEST_F(ContourFieldTest, NodeValuesMatchTheWeightingRule) {
  // Station 4 has no print position and counts as a point at (0, 0); a
  // station stands on the node (6, 11); two are equally far from (26, 51).
  place({{3, 7, 12.5}, {6, 11, -4.25}, {20, 60, 7.0}, {0, 0, 30.0}, {40, 90, -1.5},
         {26, 46, 2.0}, {26, 56, 9.0}, {48, 20, 0.75}});
  for (int nnear : {1, 3, 4, 8}) {
    const Lattice t = node_lattice({50, 95});
    for (int a = 0; a < t.nline; ++a)
      for (int b = 0; b < t.ncol; ++b) {
        const int i = t.lines[static_cast<std::size_t>(a)];
        const int j = t.cols[static_cast<std::size_t>(b)];
        const double want = reference_node(stations, nnear, i, j);
        EXPECT_NEAR(node_value(pos, V, nosta(), nnear, i, j), want, 1e-5 * (1 + std::fabs(want)))
            << "node " << i << "," << j << " nnear " << nnear;
      }
  }
}

TEST_F(ContourFieldTest, FillIsStraightBetweenNodesAlongLinesThenColumns) {
  place({{3, 7, 12.5}, {30, 60, -4.0}, {48, 93, 7.0}, {12, 85, 1.0}});
  const ContourArea area{50, 95};
  interpolate_field(grid, pos, V, nosta(), 4, area);
  const Lattice t = node_lattice(area);
  for (int a = 0; a < t.nline; ++a) {
    const int i = t.lines[static_cast<std::size_t>(a)];
    for (int b = 0; b + 1 < t.ncol; ++b) {
      const int c0 = t.cols[static_cast<std::size_t>(b)];
      const int c1 = t.cols[static_cast<std::size_t>(b + 1)];
      const double v0 = reference_node(stations, 4, i, c0);
      const double v1 = reference_node(stations, 4, i, c1);
      for (int j = c0; j <= c1; ++j)
        EXPECT_NEAR(grid.real(i, j), v0 + (v1 - v0) * (j - c0) / (c1 - c0), 1e-4)
            << i << "," << j;
    }
  }
  for (int j = 1; j <= area.ncols; ++j)
    for (int a = 0; a + 1 < t.nline; ++a) {
      const int l0 = t.lines[static_cast<std::size_t>(a)];
      const int l1 = t.lines[static_cast<std::size_t>(a + 1)];
      const double v0 = grid.real(l0, j);
      const double v1 = grid.real(l1, j);
      for (int i = l0; i <= l1; ++i)
        EXPECT_NEAR(grid.real(i, j), v0 + (v1 - v0) * (i - l0) / (l1 - l0), 1e-4)
            << i << "," << j;
    }
}

TEST_F(ContourFieldTest, StationsTakeTheirOwnCellsAndTheExtremes) {
  // Station 2 has no print position: it has no cell, but it is the largest.
  place({{10, 10, 4.0}, {0, 0, 9.0}, {12, 14, -2.0}, {20, 20, 9.0}, {22, 22, -2.0}});
  grid.put_real(10, 10, 0.0f);
  const Extremes e = place_stations(grid, pos, V, nosta(), {50, 95});
  EXPECT_EQ(grid.real(10, 10), 4.0f);
  EXPECT_EQ(grid.real(12, 14), -2.0f);
  EXPECT_EQ(e.high, 2);
  EXPECT_EQ(e.low, 3);
  EXPECT_EQ(grid.at(1, 1), GridCell());
  place({{10, 10, 1.0}, {12, 14, 1.0}});
  const Extremes same = place_stations(grid, pos, V, 2, {50, 95});
  EXPECT_EQ(same.high, 1);
  EXPECT_EQ(same.low, 1);
}

TEST(ContourClasses, OffsetTruncatesAndClassesClamp) {
  struct Case {
    float cint, xmid, g;
    int klass;
  };
  const std::vector<Case> cases = {
      {1.0f, 10.3f, 9.99f, 6},  {1.0f, 10.3f, 10.0f, 7},   {1.0f, 10.3f, 4.9f, 1},
      {1.0f, 10.3f, 15.0f, 12}, {1.0f, 10.3f, 1e30f, 12},  {1.0f, 10.3f, -1e30f, 1},
      // M = INT(-1.8) = -1, not -2: -1.0 is the bottom of class 7.
      {1.0f, -2.3f, -1.0f, 7},  {1.0f, -2.3f, -1.01f, 6},
      // M = INT(3.2) = 3.
      {1.0f, 2.7f, 3.0f, 7},    {1.0f, 2.7f, 2.99f, 6},
      // A quotient of 0.5 and one of -0.5 both truncate to 0 and rise to 1.
      {1.0f, 0.0f, -6.5f, 1},   {1.0f, 0.0f, -7.5f, 1},   {1.0f, 0.0f, -5.5f, 1},
      {0.25f, 0.0f, 0.3f, 8},   {0.5f, 1.0f, 0.9f, 6},
      // An interval of 0 classes nothing; a tiny one overflows no int.
      {0.0f, 3.0f, 5.0f, 1},    {0.0f, 3.0f, -5.0f, 1},   {0.0f, 0.0f, 0.0f, 1},
      {1e-30f, 5.0f, 1e30f, 12}, {1e-30f, 5.0f, -1e30f, 1},
      {1.0f, std::numeric_limits<float>::quiet_NaN(), 1.0f, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ContourClasses(c.cint, c.xmid).class_of(c.g), c.klass)
        << "CINT " << c.cint << " XMID " << c.xmid << " G " << c.g;
}

TEST(ContourClasses, LegendBoundaries) {
  const ContourClasses a(1.0f, 10.3f);
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(a.bound(k), static_cast<float>(4 + k)) << k;
  EXPECT_EQ(ContourClasses(1.0f, -2.3f).bound(6), -1.0f);
  EXPECT_EQ(ContourClasses(0.25f, 0.0f).bound(1), -1.25f);
  EXPECT_EQ(ContourClasses(0.25f, 0.0f).bound(11), 1.25f);
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(ContourClasses(0.0f, 4.0f).bound(k), 0.0f) << k;
}

TEST(ContourClasses, SymbolsFromLowestToHighest) {
  std::string s;
  for (int c = 1; c <= 12; ++c) s += class_symbol(c)[0];
  EXPECT_EQ(s, " <./:-+\\=*>$");
  EXPECT_EQ(class_symbol(7), GridCell("+"));
}

// A box of block-1 points over lines 2 to 8, columns 3 to 15 of a 10 x 20
// area, with two gaps: line 5 has its only point in column 1, and column 9
// its only point in line 1.
class SymbolsTest : public ContourFieldTest {
 protected:
  void SetUp() override {
    std::vector<std::pair<int, int>> box;
    for (int j = 3; j <= 15; ++j)
      if (j != 9) {
        box.push_back({2, j});
        box.push_back({8, j});
      }
    for (int i : {3, 4, 6, 7}) {
      box.push_back({i, 3});
      box.push_back({i, 15});
    }
    box.push_back({5, 1});
    box.push_back({1, 9});
    outline(1, box);
    for (int i = 1; i <= area.nlines; ++i)
      for (int j = 1; j <= area.ncols; ++j) grid.put_real(i, j, 10.0f);
  }
  const ContourArea area{10, 20};
};

TEST_F(SymbolsTest, SymbolsOnlyStrictlyInsideTheOutline) {
  draw_symbols(grid, outline_bounds(pos, area), ContourClasses(1.0f, 10.3f), area);
  const std::string inside = "   " + std::string(5, '+') + " " + std::string(5, '+') + "      ";
  const std::string blank(20, ' ');
  EXPECT_EQ(line_text(1, 20), blank);
  EXPECT_EQ(line_text(2, 20), blank);
  EXPECT_EQ(line_text(3, 20), inside);
  EXPECT_EQ(line_text(4, 20), inside);
  // A line whose only point stands in column 1 has no cell between points.
  EXPECT_EQ(line_text(5, 20), blank);
  EXPECT_EQ(line_text(7, 20), inside);
  EXPECT_EQ(line_text(8, 20), blank);
  EXPECT_EQ(line_text(10, 20), blank);
  // No cell of the area keeps the bytes of a real.
  for (int i = 1; i <= area.nlines; ++i)
    for (int j = 1; j <= area.ncols; ++j) {
      const GridCell& g = grid.at(i, j);
      EXPECT_TRUE(g == GridCell() || g == GridCell("+")) << i << "," << j;
    }
}

TEST_F(SymbolsTest, WithoutBlockOneEverythingIsBlank) {
  pos.OUTLIN[0].fill(0);
  outline(2, {{3, 3}, {8, 15}});
  draw_symbols(grid, outline_bounds(pos, area), ContourClasses(1.0f, 10.3f), area);
  for (int i = 1; i <= area.nlines; ++i) EXPECT_EQ(line_text(i, 20), std::string(20, ' '));
}

TEST_F(ContourFieldTest, MarksOnOutlinePointsThenHighThenLow) {
  const ContourArea area{10, 20};
  outline(1, {{2, 2}, {0, 0}, {2, 0}});
  outline(3, {{4, 6}, {12, 6}, {5, 21}, {-1, 3}});
  place({{6, 6, 1.0}, {7, 7, 5.0}, {4, 6, 0.0}});
  grid.at(12, 6) = char_cell('Q');  // beyond the area: the contour map leaves it
  draw_marks(grid, pos, place_stations(grid, pos, V, nosta(), area), area);
  EXPECT_EQ(grid.chr(2, 2), 'M');
  EXPECT_EQ(grid.chr(4, 6), 'L');  // the lowest station's mark covers the M
  EXPECT_EQ(grid.chr(7, 7), 'H');
  EXPECT_EQ(grid.chr(12, 6), 'Q');

  // All values equal: one station is both, and its "L" stays.
  PrintGrid fresh;
  place({{6, 6, 2.0}, {7, 7, 2.0}});
  draw_marks(fresh, pos, place_stations(fresh, pos, V, 2, area), area);
  EXPECT_EQ(fresh.chr(6, 6), 'L');
  EXPECT_NE(fresh.chr(7, 7), 'H');

  // The highest station has no print position: no "H" anywhere.
  PrintGrid other;
  place({{6, 6, 2.0}, {0, 0, 9.0}});
  pos.OUTLIN = {};
  draw_marks(other, pos, place_stations(other, pos, V, 2, area), area);
  int h = 0;
  for (const GridCell& g : other.MAPCEL) h += g[0] == 'H';
  EXPECT_EQ(h, 0);
  EXPECT_EQ(other.chr(6, 6), 'L');
}

}  // namespace
}  // namespace quorvan
