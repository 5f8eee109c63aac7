/*
 * Computes the contour field and turns it into characters. Values are worked out at a coarse
 * lattice of nodes from the nearest stations, spread linearly over the cells between, and
 * overwritten by the stations' own values where they stand. ContourClasses then maps each number
 * to a symbol, the bounds of the first outline block limit where symbols appear, and the marks go
 * on last. Numbers and characters share the grid cells, so a cell's number is gone once its symbol
 * is written.
 */
#include "mapper/print/paper_contour_field.h"

#include <algorithm>
#include <cmath>

#include "mapper/one_based.h"

namespace quorvan {

namespace {

// Capacity of the distance table in node_value; the station count must not exceed it.
inline constexpr int MAXCSTA = 200;

// Fills the cells strictly between two nodes, one after the other from the
// near node; `cell(n)` is the n-th cell along the run.
template <class CellAt>
void fill_run(CellAt cell, int near, int far) {
  // Near 1 and far 6 with values 10 and 20 give a step of 2 and cells 12, 14, 16 and 18. The two
  // nodes must differ, or this divides by zero. Each cell builds on the stored, rounded one before
  // it, so the order of filling matters.
  const long double step =
      (static_cast<long double>(cell(far)) - static_cast<long double>(cell(near))) /
      static_cast<long double>(far - near);
  for (int n = near + 1; n < far; ++n)
    cell.set(n, static_cast<float>(static_cast<long double>(cell(n - 1)) + step));
}

}  // namespace

// A line or column without points keeps its starting values, smallest at the far edge and largest
// at 1, which draw_symbols takes as wholly blank.
OutlineBounds outline_bounds(const StationPositions& pos, ContourArea area) {
  OutlineBounds b;
  for (int i = 1; i <= area.nlines; ++i) {
    b.COLMIN[slot(i)] = area.ncols;
    b.COLMAX[slot(i)] = 1;
  }
  for (int j = 1; j <= area.ncols; ++j) {
    b.LINMIN[slot(j)] = area.nlines;
    b.LINMAX[slot(j)] = 1;
  }
  for (int k = 0; k < MAXOUTPT; ++k) {
    const int l = pos.OUTLIN[0][static_cast<std::size_t>(k)];
    const int c = pos.OUTCOL[0][static_cast<std::size_t>(k)];
    if (l == 0 || !area.inside(l, c)) continue;
    b.COLMIN[slot(l)] = std::min(b.COLMIN[slot(l)], c);
    b.COLMAX[slot(l)] = std::max(b.COLMAX[slot(l)], c);
    b.LINMIN[slot(c)] = std::min(b.LINMIN[slot(c)], l);
    b.LINMAX[slot(c)] = std::max(b.LINMAX[slot(c)], l);
  }
  return b;
}

// Nodes stand every 5 lines and 10 columns, with the last line and column added unless already
// there, so no run has zero length. 55 lines give 1, 6, up to 51, then 55; 120 columns give 1, 11,
// up to 111, then 120.
Lattice node_lattice(ContourArea area) {
  Lattice t;
  for (int i = 1; i <= area.nlines; i += 5) t.lines[slot(++t.nline)] = i;
  if (t.lines[slot(t.nline)] != area.nlines) t.lines[slot(++t.nline)] = area.nlines;
  for (int j = 1; j <= area.ncols; j += 10) t.cols[slot(++t.ncol)] = j;
  if (t.cols[slot(t.ncol)] != area.ncols) t.cols[slot(++t.ncol)] = area.ncols;
  return t;
}

// Mean of the nnear nearest stations weighted by one over distance: 10 at distance 1 and 20 at
// distance 3 give 16.67 / 1.333 = 12.5. nnear must be at least 1, or there are no weights to
// divide by.
float node_value(const StationPositions& pos, const StationVector& V, int nosta, int nnear,
                 int line, int col) {
  std::array<float, MAXCSTA> DIST2{};
  for (int k = 1; k <= nosta; ++k) {
    // 64 bits: a layout file may place a station far off the grid.
    const std::int64_t dc = pos.STACOL[slot(k)] - std::int64_t{col};
    const std::int64_t dl = pos.STALIN[slot(k)] - std::int64_t{line};
    const std::int64_t d2 = dc * dc + dl * dl;
    // A station on the node itself counts as one cell away, which avoids dividing by zero and
    // makes it weigh the same as a direct neighbour.
    DIST2[slot(k)] = d2 == 0 ? 1.0f : static_cast<float>(d2);
  }
  float sumv = 0.0f;
  float sumw = 0.0f;
  for (int n = 0; n < nnear; ++n) {
    int kmin = 1;
    // The strict comparison gives a tie to the lower-numbered station.
    for (int k = 2; k <= nosta; ++k)
      if (DIST2[slot(k)] < DIST2[slot(kmin)]) kmin = k;
    const float d = static_cast<float>(std::sqrt(static_cast<long double>(DIST2[slot(kmin)])));
    sumv = static_cast<float>(sumv + static_cast<long double>(V[slot(kmin)]) / d);
    sumw = static_cast<float>(sumw + 1.0L / d);
    // Puts the chosen station out of reach of the next round. If nnear exceeds the station count,
    // stations come up again at a distance of 1E10, with next to no weight.
    DIST2[slot(kmin)] = 1.0E20f;
  }
  return static_cast<float>(static_cast<long double>(sumv) / sumw);
}

void interpolate_field(PrintGrid& grid, const StationPositions& pos, const StationVector& V,
                       int nosta, int nnear, ContourArea area) {
  const Lattice t = node_lattice(area);
  for (int a = 1; a <= t.nline; ++a)
    for (int b = 1; b <= t.ncol; ++b) {
      const int i = t.lines[slot(a)];
      const int j = t.cols[slot(b)];
      grid.put_real(i, j, node_value(pos, V, nosta, nnear, i, j));
    }

  // These two views let fill_run work along a line or down a column with the same code.
  struct AlongLine {
    PrintGrid& g;
    int line;
    float operator()(int col) const { return g.real(line, col); }
    void set(int col, float v) const { g.put_real(line, col, v); }
  };
  struct DownColumn {
    PrintGrid& g;
    int col;
    float operator()(int line) const { return g.real(line, col); }
    void set(int line, float v) const { g.put_real(line, col, v); }
  };
  // Completes the node lines across all columns first, so the pass down the columns finds both
  // ends of its runs filled in every column, not just in the node columns.
  for (int a = 1; a <= t.nline; ++a)
    for (int b = 1; b < t.ncol; ++b)
      fill_run(AlongLine{grid, t.lines[slot(a)]}, t.cols[slot(b)], t.cols[slot(b + 1)]);
  for (int j = 1; j <= area.ncols; ++j)
    for (int a = 1; a < t.nline; ++a)
      fill_run(DownColumn{grid, j}, t.lines[slot(a)], t.lines[slot(a + 1)]);
}

// A station outside the area is not placed but can still be the highest or lowest, in which case
// draw_marks leaves its letter out. A tie keeps the station already held.
Extremes place_stations(PrintGrid& grid, const StationPositions& pos, const StationVector& V,
                        int nosta, ContourArea area) {
  Extremes e;
  for (int k = 1; k <= nosta; ++k) {
    const int l = pos.STALIN[slot(k)];
    const int c = pos.STACOL[slot(k)];
    if (area.inside(l, c)) grid.put_real(l, c, V[slot(k)]);
    if (V[slot(k)] > V[slot(e.high)]) e.high = k;
    if (V[slot(k)] < V[slot(e.low)]) e.low = k;
  }
  return e;
}

// m_ is the middle value in whole intervals: XMID 50 and CINT 10 give 5.5, cut to 5. A zero
// interval makes the quotient infinite or NaN and leaves the classes undefined.
ContourClasses::ContourClasses(float CINT, float XMID) : cint_(CINT), defined_(false), m_(0) {
  const long double q = static_cast<long double>(XMID) / CINT + 0.5L;
  if (std::isfinite(q)) {
    defined_ = true;
    m_ = std::trunc(q);
  }
}

// With m_ 5 and interval 10, a value of 52 gives 5.2 + 2 = 7.2, class 7, which lies between
// bound(6) = 50 and bound(7) = 60. Undefined classes all fall into class 1, the blank.
int ContourClasses::class_of(float g) const {
  if (!defined_) return 1;
  const long double kbase = m_ - 7;
  const long double c = std::trunc(static_cast<long double>(g) / cint_ - kbase);
  // Clamped before the conversion: a tiny interval sends the quotient far
  // beyond the range of an int.
  if (!(c >= 1)) return 1;
  if (c > NCLASS) return NCLASS;
  return static_cast<int>(c);
}

// Upper bound of class k and lower bound of class k + 1; the offset 6 must stay one less than the
// 7 in class_of, or legend and map disagree.
float ContourClasses::bound(int k) const {
  return static_cast<float>((m_ - 6 + k) * static_cast<long double>(cint_));
}

// c runs from 1 to NCLASS. The table is static, so the returned reference stays valid while a
// caller's output list uses it.
const GridCell& class_symbol(int c) {
  static const std::array<GridCell, NCLASS> CLSSYM = {
      char_cell(' '), char_cell('<'), char_cell('.'), char_cell('/'),
      char_cell(':'), char_cell('-'), char_cell('+'), char_cell('\\'),
      char_cell('='), char_cell('*'), char_cell('>'), char_cell('$')};
  return CLSSYM[slot(c)];
}

void draw_symbols(PrintGrid& grid, const OutlineBounds& bounds, const ContourClasses& classes,
                  ContourArea area) {
  const GridCell blank;
  for (int i = 1; i <= area.nlines; ++i) {
    // The boundary cells themselves are blanked too; only cells strictly between the leftmost and
    // rightmost points get a symbol.
    const int cl = std::min(bounds.colmin(i), area.ncols);
    for (int j = 1; j <= cl; ++j) grid.at(i, j) = blank;
    // A rightmost point in column 1 leaves no cell between the line's
    // points, so the whole line is blank, as a line without points is.
    if (bounds.colmax(i) == 1 || cl == area.ncols) {
      for (int j = cl + 1; j <= area.ncols; ++j) grid.at(i, j) = blank;
      continue;
    }
    for (int j = cl + 1; j < bounds.colmax(i); ++j)
      grid.at(i, j) = class_symbol(classes.class_of(grid.real(i, j)));
    for (int j = bounds.colmax(i); j <= area.ncols; ++j) grid.at(i, j) = blank;
  }
  // This pass only blanks, so a symbol survives only where the cell lies inside the outline both
  // along its line and down its column.
  for (int j = 1; j <= area.ncols; ++j) {
    const int rl = std::min(bounds.linmin(j), area.nlines);
    for (int i = 1; i <= rl; ++i) grid.at(i, j) = blank;
    // Likewise a column whose bottom point stands in line 1.
    const int from = bounds.linmax(j) == 1 ? rl + 1 : bounds.linmax(j);
    // When the top bound is the last line, the loop above has already blanked the whole column.
    if (rl != area.nlines)
      for (int i = from; i <= area.nlines; ++i) grid.at(i, j) = blank;
  }
}

// All outline blocks are marked here, although only the first one limits the symbols. The station
// letters follow the M marks and replace them where they meet; if highest and lowest share a cell,
// L remains.
void draw_marks(PrintGrid& grid, const StationPositions& pos, const Extremes& ext,
                ContourArea area) {
  const auto mark = [&](int l, int c, char ch) {
    if (area.inside(l, c)) grid.at(l, c) = char_cell(ch);
  };
  for (int b = 0; b < OUTBLOCKS; ++b)
    for (int k = 0; k < MAXOUTPT; ++k) {
      const int l = pos.OUTLIN[static_cast<std::size_t>(b)][static_cast<std::size_t>(k)];
      if (l != 0) mark(l, pos.OUTCOL[static_cast<std::size_t>(b)][static_cast<std::size_t>(k)], 'M');
    }
  mark(pos.STALIN[slot(ext.high)], pos.STACOL[slot(ext.high)], 'H');
  mark(pos.STALIN[slot(ext.low)], pos.STACOL[slot(ext.low)], 'L');
}

}  // namespace quorvan
