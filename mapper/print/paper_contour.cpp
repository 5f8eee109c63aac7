/*
 * Turns the print grid into a contour map in place and writes it below a legend. The same cells
 * hold interpolated numbers first and characters afterwards, so the field must be complete before
 * symbols are drawn, and the marks come last to stay on top. The grid is blanked at the end
 * because its contents are no longer a station map.
 */
#include "mapper/print/paper_contour.h"

#include <array>
#include <stdexcept>

#include "io/routine_scope.h"
#include "io/statements.h"
#include "mapper/one_based.h"
#include "mapper/print/paper_contour_field.h"
#include "mapper/unit_numbers.h"

namespace quorvan {

void CONTUR2(PrintBlocks& blocks, std::int32_t NOSTA, std::int32_t NNEAR, std::int32_t NLINES,
             std::int32_t NCOLS, const StationVector& V, float CINT, float XMID) {
  if (NOSTA < 1 || NOSTA > NROWC || NLINES < 1 || NLINES > MAXCLINES || NCOLS < 1 ||
      NCOLS > MAXCCOLS)
    throw std::invalid_argument("CONTUR2: NOSTA, NLINES or NCOLS out of range");

  PrintGrid& grid = blocks.MAPGRD;
  StationPositions& pos = blocks.STALOC;
  const ContourArea area{NLINES, NCOLS};

  const OutlineBounds bounds = outline_bounds(pos, area);
  interpolate_field(grid, pos, V, NOSTA, NNEAR, area);
  // Runs after the interpolation so that a station's cell is classed by its own value, not by the
  // interpolated one.
  const Extremes ext = place_stations(grid, pos, V, NOSTA, area);
  const ContourClasses classes(CINT, XMID);
  draw_symbols(grid, bounds, classes, area);
  draw_marks(grid, pos, ext, area);

  // Called from the main routine, the map still names itself in a report.
  in_routine("CONTUR2", [&] {
    // One bound fewer than classes: the lowest class has only an upper bound and the highest only
    // a lower one.
    std::array<float, NCLASS - 1> CLSBND{};
    for (int k = 1; k < NCLASS; ++k) CLSBND[slot(k)] = classes.bound(k);
    const char cr = '\r';
    std::array<char, 11> underline{};
    underline.fill('_');
    std::array<io::OutputItem, 24> legend{};
    std::size_t n = 0;
    legend[n++] = io::item(CLSBND[0]);
    for (int k = 2; k < NCLASS; ++k) {
      legend[n++] = io::item(class_symbol(k));
      legend[n++] = io::item(CLSBND[slot(k)]);
    }
    legend[n++] = io::item(class_symbol(NCLASS));
    // The carriage return takes the printer back to the start of the line, so the eleven
    // underscores overprint the same record.
    legend[n++] = io::item(cr);
    legend[n++] = io::item(underline);
    // Smaller intervals need more decimals to keep the bounds apart: two below 0.5, one below 1,
    // none from 1 up.
    if (CINT < 0.5f)
      io::write_items(PRINT_FILE,
                      "(10X,'BLANK<',F5.2,10('<[',A1,']<',F5.2),'<[',A1,']',1A,6X,5(9X,A1),6X,"
                      "6(9X,A1),/)",
                      legend);
    else if (CINT < 1.0f)
      io::write_items(PRINT_FILE,
                      "(10X,'BLANK<',F5.1,10('<[',A1,']<',F5.1),'<[',A1,']',1A,6X,5(9X,A1),6X,"
                      "6(9X,A1),/)",
                      legend);
    else
      io::write_items(PRINT_FILE,
                      "(10X,'BLANK<',F5.0,10('<[',A1,']<',F5.0),'<[',A1,']',1A,6X,5(9X,A1),6X,"
                      "6(9X,A1),/)",
                      legend);

    FixedText<15> LINFMT("(10X,     )");
    // Fills the five blanks after the comma: NCOLS 120 gives "(10X,120A1)". The upper limit on
    // NCOLS keeps the count within three digits.
    io::write(io::internal(LINFMT.data() + 5, 5), "(I3,'A1')", NCOLS);
    // Neighbouring cells of a line lie GRIDLINES apart in memory, hence the stride.
    for (int i = 1; i <= NLINES; ++i)
      io::write(PRINT_FILE, io::runtime(LINFMT),
                io::strided(grid.at(i, 1), static_cast<std::size_t>(NCOLS), GRIDLINES));
  });

  grid.blank(NLINES, NCOLS);
  // Blanking has removed the outline with everything else, so the flag is set along with it.
  pos.REDRAW = "YES ";
}

}  // namespace quorvan
