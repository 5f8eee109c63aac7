/*
 * Puts the map layout on the print grid and takes value texts off it again. Outline records are
 * stored first and drawn from the station positions, while markers are found by matching station
 * identifiers. field_shape supplies the width and decimals that place_value and clean_grid both
 * work with.
 */
#include "mapper/print/layout_file.h"

#include <algorithm>
#include <cmath>

#include "mapper/one_based.h"

namespace quorvan {

int MapLayout::find(const StationId& id) const {
  for (int n = 1; n <= NLAYST; ++n)
    if (LAYID[slot(n)] == id) return n;
  return 0;
}

void MapLayout::draw_outline(PrintGrid& grid, const StationPositions& pos) const {
  for (int b = 1; b <= OUTBLOCKS; ++b)
    for (int k = 1; k <= NOUTPT[slot(b)]; ++k) {
      // A zero line or column marks an entry without a point.
      const int l = pos.OUTLIN[slot(b)][slot(k)];
      const int c = pos.OUTCOL[slot(b)][slot(k)];
      if (l != 0 && c != 0) grid.put(l, c, OUTCHR[slot(b)]);
    }
}

void MapLayout::draw_markers(PrintGrid& grid, const StationIds& ids, int nosta) const {
  // A blank marker character means that no markers are drawn.
  if (OUTCHR[4][0] == ' ') return;
  for (int i = 1; i <= nosta; ++i)
    if (const int n = find(ids[slot(i)]); n != 0) grid.put(LAYLIN[slot(n)], LAYCOL[slot(n)], OUTCHR[4]);
}

bool store_outline_record(StationPositions& pos, int b, int r,
                          const std::array<std::int32_t, 20>& pairs) {
  bool ends = false;
  for (int p = 1; p <= 10; ++p) {
    // Record 2 fills entries 11 to 20. All ten pairs are stored even when a zero line among them
    // ends the block.
    const int k = 10 * (r - 1) + p;
    pos.OUTLIN[slot(b)][slot(k)] = pairs[slot(2 * p - 1)];
    pos.OUTCOL[slot(b)][slot(k)] = pairs[slot(2 * p)];
    if (pairs[slot(2 * p - 1)] == 0) ends = true;
  }
  return ends;
}

FieldShape field_shape(float FMTCODE) {
  // A width beyond two digits fits no format field; the bound only keeps
  // the conversion defined.
  long double a = std::fabs(static_cast<long double>(FMTCODE)) + 0.05f;
  // Written as a negation so that a NaN also becomes 99.
  if (!(a <= 99)) a = 99;
  FieldShape s;
  s.IWIDTH = static_cast<std::int32_t>(a);
  // For 5.2 the sum is about 5.25, giving width 5 and 52.5 - 50, cut to 2 decimals. Without the
  // added 0.05 the float just below 5.2 would give 1.
  s.IDECML = static_cast<std::int32_t>(a * 10 - 10 * s.IWIDTH);
  return s;
}

ValueCells place_value(PrintGrid& grid, int L, int first, FieldShape shape, ValueCells text,
                       const Mark& mark) {
  const int w = std::min(shape.IWIDTH, MAXVALW);
  // With 5.1 the point is cell 4, as in "123.4".
  const int point = shape.IWIDTH - shape.IDECML;  // within the text, 1-based
  const bool marked = mark != no_mark();
  if (marked && point >= 1 && point <= w) text[slot(point)] = mark;
  for (int n = 1; n <= w; ++n) grid.put(L, first + n - 1, text[slot(n)]);
  // A width of 8.1 puts the point at cell 7, beyond the six text cells, so the mark goes straight
  // to the grid and is not in the returned text.
  if (marked && (point < 1 || point > w)) grid.put(L, first + point - 1, mark);
  return text;
}

void clean_grid(PrintGrid& grid, const StationPositions& pos, int nosta, std::int32_t KEEPMD,
                std::int32_t IOFSET, FieldShape shape) {
  if (KEEPMD == 3) return;
  if (KEEPMD != 2) {
    grid.blank(grid.NPLIN, grid.NPCOL);
    return;
  }
  for (int i = 1; i <= nosta; ++i) {
    if (pos.STACOL[slot(i)] == 0) continue;
    const int first = pos.STACOL[slot(i)] - IOFSET + 1;
    // Uses the full width, not the six-cell limit, so a mark set past the text is cleared too.
    // Column 40 with offset 3 and width 5 clears 38 to 42.
    for (int n = 0; n < shape.IWIDTH; ++n) grid.put(pos.STALIN[slot(i)], first + n, GridCell());
  }
}

}  // namespace quorvan
