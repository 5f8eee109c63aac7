#include "mapper/print/paper_contour_field.h"

#include <algorithm>
#include <cmath>

namespace quorvan {

namespace {

inline constexpr int MAXCSTA = 200;

std::size_t at(int i) { return static_cast<std::size_t>(i - 1); }

// Fills the cells strictly between two nodes, one after the other from the
// near node; `cell(n)` is the n-th cell along the run.
template <class CellAt>
void fill_run(CellAt cell, int near, int far) {
  const long double step =
      (static_cast<long double>(cell(far)) - static_cast<long double>(cell(near))) /
      static_cast<long double>(far - near);
  for (int n = near + 1; n < far; ++n)
    cell.set(n, static_cast<float>(static_cast<long double>(cell(n - 1)) + step));
}

}  // namespace

OutlineBounds outline_bounds(const StationPositions& pos, ContourArea area) {
  OutlineBounds b;
  for (int i = 1; i <= area.nlines; ++i) {
    b.COLMIN[at(i)] = area.ncols;
    b.COLMAX[at(i)] = 1;
  }
  for (int j = 1; j <= area.ncols; ++j) {
    b.LINMIN[at(j)] = area.nlines;
    b.LINMAX[at(j)] = 1;
  }
  for (int k = 0; k < MAXOUTPT; ++k) {
    const int l = pos.OUTLIN[0][static_cast<std::size_t>(k)];
    const int c = pos.OUTCOL[0][static_cast<std::size_t>(k)];
    if (l == 0 || !area.inside(l, c)) continue;
    b.COLMIN[at(l)] = std::min(b.COLMIN[at(l)], c);
    b.COLMAX[at(l)] = std::max(b.COLMAX[at(l)], c);
    b.LINMIN[at(c)] = std::min(b.LINMIN[at(c)], l);
    b.LINMAX[at(c)] = std::max(b.LINMAX[at(c)], l);
  }
  return b;
}

Lattice node_lattice(ContourArea area) {
  Lattice t;
  for (int i = 1; i <= area.nlines; i += 5) t.lines[at(++t.nline)] = i;
  if (t.lines[at(t.nline)] != area.nlines) t.lines[at(++t.nline)] = area.nlines;
  for (int j = 1; j <= area.ncols; j += 10) t.cols[at(++t.ncol)] = j;
  if (t.cols[at(t.ncol)] != area.ncols) t.cols[at(++t.ncol)] = area.ncols;
  return t;
}

float node_value(const StationPositions& pos, const StationVector& V, int nosta, int nnear,
                 int line, int col) {
  std::array<float, MAXCSTA> DIST2{};
  for (int k = 1; k <= nosta; ++k) {
    // 64 bits: a layout file may place a station far off the grid.
    const std::int64_t dc = pos.STACOL[at(k)] - std::int64_t{col};
    const std::int64_t dl = pos.STALIN[at(k)] - std::int64_t{line};
    const std::int64_t d2 = dc * dc + dl * dl;
    DIST2[at(k)] = d2 == 0 ? 1.0f : static_cast<float>(d2);
  }
  float sumv = 0.0f;
  float sumw = 0.0f;
  for (int n = 0; n < nnear; ++n) {
    int kmin = 1;
    for (int k = 2; k <= nosta; ++k)
      if (DIST2[at(k)] < DIST2[at(kmin)]) kmin = k;
    const float d = static_cast<float>(std::sqrt(static_cast<long double>(DIST2[at(kmin)])));
    sumv = static_cast<float>(sumv + static_cast<long double>(V[at(kmin)]) / d);
    sumw = static_cast<float>(sumw + 1.0L / d);
    DIST2[at(kmin)] = 1.0E20f;
  }
  return static_cast<float>(static_cast<long double>(sumv) / sumw);
}

void interpolate_field(PrintGrid& grid, const StationPositions& pos, const StationVector& V,
                       int nosta, int nnear, ContourArea area) {
  const Lattice t = node_lattice(area);
  for (int a = 1; a <= t.nline; ++a)
    for (int b = 1; b <= t.ncol; ++b) {
      const int i = t.lines[at(a)];
      const int j = t.cols[at(b)];
      grid.put_real(i, j, node_value(pos, V, nosta, nnear, i, j));
    }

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
  for (int a = 1; a <= t.nline; ++a)
    for (int b = 1; b < t.ncol; ++b)
      fill_run(AlongLine{grid, t.lines[at(a)]}, t.cols[at(b)], t.cols[at(b + 1)]);
  for (int j = 1; j <= area.ncols; ++j)
    for (int a = 1; a < t.nline; ++a)
      fill_run(DownColumn{grid, j}, t.lines[at(a)], t.lines[at(a + 1)]);
}

Extremes place_stations(PrintGrid& grid, const StationPositions& pos, const StationVector& V,
                        int nosta, ContourArea area) {
  Extremes e;
  for (int k = 1; k <= nosta; ++k) {
    const int l = pos.STALIN[at(k)];
    const int c = pos.STACOL[at(k)];
    if (area.inside(l, c)) grid.put_real(l, c, V[at(k)]);
    if (V[at(k)] > V[at(e.high)]) e.high = k;
    if (V[at(k)] < V[at(e.low)]) e.low = k;
  }
  return e;
}

ContourClasses::ContourClasses(float CINT, float XMID) : cint_(CINT), defined_(false), m_(0) {
  const long double q = static_cast<long double>(XMID) / CINT + 0.5L;
  if (std::isfinite(q)) {
    defined_ = true;
    m_ = std::trunc(q);
  }
}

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

float ContourClasses::bound(int k) const {
  return static_cast<float>((m_ - 6 + k) * static_cast<long double>(cint_));
}

const GridCell& class_symbol(int c) {
  static const std::array<GridCell, NCLASS> CLSSYM = {
      char_cell(' '), char_cell('<'), char_cell('.'), char_cell('/'),
      char_cell(':'), char_cell('-'), char_cell('+'), char_cell('\\'),
      char_cell('='), char_cell('*'), char_cell('>'), char_cell('$')};
  return CLSSYM[at(c)];
}

void draw_symbols(PrintGrid& grid, const OutlineBounds& bounds, const ContourClasses& classes,
                  ContourArea area) {
  const GridCell blank;
  for (int i = 1; i <= area.nlines; ++i) {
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
  for (int j = 1; j <= area.ncols; ++j) {
    const int rl = std::min(bounds.linmin(j), area.nlines);
    for (int i = 1; i <= rl; ++i) grid.at(i, j) = blank;
    // Likewise a column whose bottom point stands in line 1.
    const int from = bounds.linmax(j) == 1 ? rl + 1 : bounds.linmax(j);
    if (rl != area.nlines)
      for (int i = from; i <= area.nlines; ++i) grid.at(i, j) = blank;
  }
}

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
  mark(pos.STALIN[at(ext.high)], pos.STACOL[at(ext.high)], 'H');
  mark(pos.STALIN[at(ext.low)], pos.STACOL[at(ext.low)], 'L');
}

}  // namespace quorvan
