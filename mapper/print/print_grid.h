// The print grid and the station-position block: the two data blocks that
// the printed station map fills and the paper contour map then works in.
// They live for the whole run.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "io/fixed_text.h"

namespace quorvan {

inline constexpr int GRIDLINES = 57;
inline constexpr int GRIDCOLS = 130;
inline constexpr int MAXLAYST = 250;   // station records of the layout file
inline constexpr int MAXOUTPT = 400;   // entries of one outline block
inline constexpr int OUTBLOCKS = 4;

// A grid cell: a character and three blanks, or the bytes of a real while
// the contour map interpolates in it.
using GridCell = FixedText<4>;
static_assert(sizeof(GridCell) == sizeof(float));

inline GridCell char_cell(char c) {
  GridCell g;
  g[0] = c;
  return g;
}

// MAPGRD.
struct PrintGrid {
  // Column after column: the line index runs fastest.
  std::array<GridCell, static_cast<std::size_t>(GRIDLINES) * GRIDCOLS> MAPCEL{};
  std::int32_t NPCOL = 0;
  std::int32_t NPLIN = 0;
  std::int32_t NCALL = 1;

  static bool inside(int line, int col) {
    return line >= 1 && line <= GRIDLINES && col >= 1 && col <= GRIDCOLS;
  }
  static std::size_t index(int line, int col) {
    return static_cast<std::size_t>(col - 1) * GRIDLINES + static_cast<std::size_t>(line - 1);
  }
  // Only for a cell that is inside().
  GridCell& at(int line, int col) { return MAPCEL[index(line, col)]; }
  const GridCell& at(int line, int col) const { return MAPCEL[index(line, col)]; }

  // A position outside the grid has no cell: the write is dropped.
  void put(int line, int col, const GridCell& c) {
    if (inside(line, col)) at(line, col) = c;
  }
  char chr(int line, int col) const { return at(line, col)[0]; }

  void put_real(int line, int col, float v) { at(line, col) = std::bit_cast<GridCell>(v); }
  float real(int line, int col) const { return std::bit_cast<float>(at(line, col)); }

  // Lines 1..nlines, columns 1..ncols, cut to the grid.
  void blank(int nlines, int ncols) {
    for (int j = 1; j <= ncols && j <= GRIDCOLS; ++j)
      for (int i = 1; i <= nlines && i <= GRIDLINES; ++i) at(i, j) = GridCell();
  }
};

// STALOC.
struct StationPositions {
  std::array<std::int32_t, MAXLAYST> STALIN{};
  std::array<std::int32_t, MAXLAYST> STACOL{};
  // [block - 1][point - 1]: the point index runs fastest.
  std::array<std::array<std::int32_t, MAXOUTPT>, OUTBLOCKS> OUTCOL{};
  std::array<std::array<std::int32_t, MAXOUTPT>, OUTBLOCKS> OUTLIN{};
  FixedText<4> REDRAW = "NO  ";
};

// Both blocks, as the run keeps them.
struct PrintBlocks {
  PrintGrid MAPGRD;
  StationPositions STALOC;
};

}  // namespace quorvan
