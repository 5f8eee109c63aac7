// What the map layout file holds, and how its outline, station markers and
// the stations' value texts are put on the print grid.
#pragma once

#include <array>
#include <cstdint>

#include "mapper/capacities.h"
#include "mapper/print/print_grid.h"

namespace quorvan {

inline constexpr int MAXVALW = 6;   // characters of a formatted value
inline constexpr int OUTRECS = 40;  // records of one outline block

// The layout data kept from one read of the file to the next.
struct MapLayout {
  std::array<GridCell, 5> OUTCHR{};  // blocks 1 to 4, then the station marker
  std::int32_t LMARGN = 0;
  std::int32_t IALIGN = 0;
  std::int32_t KEEPMD = 0;
  std::int32_t LISTSW = 0;
  GridCell IDEDIT{};
  std::array<std::int32_t, OUTBLOCKS> NOUTPT{};
  std::array<StationId, MAXLAYST> LAYID{};
  std::array<std::int32_t, MAXLAYST> LAYLIN{};
  std::array<std::int32_t, MAXLAYST> LAYCOL{};
  std::int32_t NLAYST = 0;

  // The first station record (1-based) carrying `id`; 0 when none does.
  int find(const StationId& id) const;
  // Blocks 1 to 4 in order, so the later block's character stays where
  // blocks meet.
  void draw_outline(PrintGrid& grid, const StationPositions& pos) const;
  // The marker of each of stations 1..nosta that has a station record.
  void draw_markers(PrintGrid& grid, const StationIds& ids, int nosta) const;
};

// Stores the ten pairs (line, column) of record r (1-based) of outline
// block b (1-based); true when the record ends the block, which then holds
// 10 r entries.
bool store_outline_record(StationPositions& pos, int b, int r,
                          const std::array<std::int32_t, 20>& pairs);

// Width and decimals of the printed values, from the format code w.d.
struct FieldShape {
  std::int32_t IWIDTH = 0;
  std::int32_t IDECML = 0;
};
FieldShape field_shape(float FMTCODE);

using ValueCells = std::array<GridCell, MAXVALW>;

// Puts the first w cells of a value text on line L from column first on,
// and a mark (unless it is four zero bytes) over the cell of the decimal
// point, cell w - d of the text. Returns the text's cells as placed.
ValueCells place_value(PrintGrid& grid, int L, int first, FieldShape shape, ValueCells text,
                       const Mark& mark);

// What the grid keeps after a map: everything (KEEPMD 3), the outline and
// markers without the value texts (2), or nothing.
void clean_grid(PrintGrid& grid, const StationPositions& pos, int nosta, std::int32_t KEEPMD,
                std::int32_t IOFSET, FieldShape shape);

}  // namespace quorvan
