// The field of the paper contour map: the values interpolated from the
// stations over the print grid, their twelve classes, and the symbols,
// blanks and marks that turn the grid into the map's characters.
#pragma once

#include <array>
#include <cstdint>

#include "mapper/capacities.h"
#include "mapper/one_based.h"
#include "mapper/print/print_grid.h"

namespace quorvan {

inline constexpr int MAXCLINES = 55;
inline constexpr int MAXCCOLS = 120;
inline constexpr int NCLASS = 12;

// Lines 1..nlines and columns 1..ncols of the grid.
struct ContourArea {
  int nlines;
  int ncols;
  bool inside(int line, int col) const {
    return line >= 1 && line <= nlines && col >= 1 && col <= ncols;
  }
};

// Per line the leftmost and rightmost, per column the top and bottom point
// of outline block 1 (1-based accessors).
struct OutlineBounds {
  std::array<std::int32_t, MAXCLINES> COLMIN{}, COLMAX{};
  std::array<std::int32_t, MAXCCOLS> LINMIN{}, LINMAX{};

  std::int32_t colmin(int line) const { return COLMIN[slot(line)]; }
  std::int32_t colmax(int line) const { return COLMAX[slot(line)]; }
  std::int32_t linmin(int col) const { return LINMIN[slot(col)]; }
  std::int32_t linmax(int col) const { return LINMAX[slot(col)]; }
};

// Points outside the area have no place in the bounds and are left out.
OutlineBounds outline_bounds(const StationPositions& pos, ContourArea area);

// Lines 1, 6, 11, ... and the last line; columns 1, 11, 21, ... and the
// last column.
struct Lattice {
  std::array<std::int32_t, 12> lines{};
  int nline = 0;
  std::array<std::int32_t, 13> cols{};
  int ncol = 0;
};
Lattice node_lattice(ContourArea area);

// The inverse-distance value at one node from the `nnear` nearest of
// stations 1..nosta. A station without a print position counts as a point
// at line 0, column 0. nosta is at most 96.
float node_value(const StationPositions& pos, const StationVector& V, int nosta, int nnear,
                 int line, int col);

// Node values, then the straight fill between them along the lattice lines
// and then down every column: every cell of the area holds a real.
void interpolate_field(PrintGrid& grid, const StationPositions& pos, const StationVector& V,
                       int nosta, int nnear, ContourArea area);

// The stations with the largest and the smallest value (1-based; among
// equal values the lowest-numbered).
struct Extremes {
  int high = 1;
  int low = 1;
};

// Puts every station's own value into its cell (a station outside the area
// has none) and finds the extremes over all stations.
Extremes place_stations(PrintGrid& grid, const StationPositions& pos, const StationVector& V,
                        int nosta, ContourArea area);

// The twelve classes about the mid-point, six each side.
class ContourClasses {
 public:
  ContourClasses(float CINT, float XMID);
  // The class of a value, 1..12.
  int class_of(float g) const;
  // CLSBND(k), k = 1..11: the boundary between class k and class k + 1.
  float bound(int k) const;

 private:
  float cint_;
  bool defined_;  // false when XMID / CINT has no finite value (CINT 0)
  long double m_;  // M = INT(XMID / CINT + 0.5), kept as a real: it may not fit an int
};

// The symbol of class c, 1..12.
const GridCell& class_symbol(int c);

// Symbols inside the outline of block 1, blanks elsewhere in the area.
void draw_symbols(PrintGrid& grid, const OutlineBounds& bounds, const ContourClasses& classes,
                  ContourArea area);

// "M" on every outline point, then "H" on the highest and "L" on the lowest
// station; only on cells of the area.
void draw_marks(PrintGrid& grid, const StationPositions& pos, const Extremes& ext,
                ContourArea area);

}  // namespace quorvan
