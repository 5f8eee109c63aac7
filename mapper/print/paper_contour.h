// The paper contour map: the field interpolated from the station values over
// the print grid, drawn in twelve symbols inside the map outline under a
// one-line legend, into the map output file (unit 7).
#pragma once

#include <cstdint>

#include "mapper/capacities.h"
#include "mapper/print/print_grid.h"

namespace quorvan {

// Works in the blocks that the printed station map of the same stations and
// values has just filled, and leaves lines 1..NLINES, columns 1..NCOLS of the
// grid blank and REDRAW "YES ". NOSTA 1..96, NLINES 1..55, NCOLS 1..120.
void CONTUR2(PrintBlocks& blocks, std::int32_t NOSTA, std::int32_t NNEAR, std::int32_t NLINES,
             std::int32_t NCOLS, const StationVector& V, float CINT, float XMID);

}  // namespace quorvan
