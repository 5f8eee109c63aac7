/*
 * Prints one station map per call: values become text, the text becomes one-character cells in the
 * grid, and the grid goes line by line to the print file. A call that finds NCALL at 1 reads the
 * layout before anything is placed; other calls work on the grid and layout kept in the object.
 * The formats are texts put together at run time from the layout header and the value width.
 */
#include "mapper/print/printed_map.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "io/routine_scope.h"
#include "io/run_errors.h"
#include "io/statements.h"
#include "mapper/one_based.h"
#include "mapper/unit_numbers.h"

namespace quorvan {

namespace {

// Characters that a header, a message or a listing entry leaves on the
// open console line (its first character is carriage control).
constexpr int header_shown = 0;  // its "/" leaves an empty line open
constexpr int message_shown = 61;
// Two I8 fields, 3 blanks, a 10-wide id, F12.5 and 4 blanks make 45, less the carriage control 44;
// five value characters bring it to 49.
int entry_shown(int width) { return 44 + width; }
// The console column before the right half of a listing line.
constexpr int right_half_after = 58;

}  // namespace

void PRINTMP::operator()(std::int32_t NOSTA, const StationIds& IDS, const StationVector& V,
                         const MapTitle& MTITLE, const Marks& MARKS, float FMTCODE) {
  if (NOSTA < 0 || NOSTA > NROWC) throw std::invalid_argument("PRINTMP: NOSTA outside 0..96");
  in_routine("PRINTMP", [&] { print(NOSTA, IDS, V, MTITLE, MARKS, FMTCODE); });
}

void PRINTMP::print(std::int32_t NOSTA, const StationIds& IDS, const StationVector& V,
                    const MapTitle& MTITLE, const Marks& MARKS, float FMTCODE) {
  PrintGrid& grid = blocks_.MAPGRD;
  StationPositions& pos = blocks_.STALOC;

  const FieldShape shape = field_shape(FMTCODE);
  const int w = shape.IWIDTH;
  FixedText<8> VALFMT;
  FixedText<6> CHRFMT;
  // For width 5 and 1 decimal this gives "(F 5. 1)" and the next line "( 5A1)", which exactly fill
  // their texts.
  io::write(io::internal(VALFMT), "(2H(F,I2,1H.,I2,1H))", shape.IWIDTH, shape.IDECML);
  io::write(io::internal(CHRFMT), "(1H(,I2,3HA1))", shape.IWIDTH);
  // Only the last 4 of the 25 characters depend on the width; read_layout writes the first 21, so
  // neither overwrites the other.
  io::write(io::internal(LSTFMT_.data() + 21, 4), "(I1,3HA1))", shape.IWIDTH);

  if (grid.NCALL == 1) {
    read_layout();
  } else if (pos.REDRAW == "YES ") {
    pos.REDRAW = "NO  ";
    layout_.draw_outline(grid, pos);
  }
  layout_.draw_markers(grid, IDS, NOSTA);

  if (NOSTA != 0) {
    int shown = header_shown;
    if (layout_.LISTSW != 0)
      io::write(io::console,
                "(1H7,2(4X,'LINE',3X,'SPACE',7X,'ID',7X,'VARIABLE',2X,'MAP VALUE',6X)/)");
    // Width 5 with 1 decimal gives 4: text that starts at column C - 3 has its decimal point, the
    // fourth character, in the station's column C. With a non-zero IALIGN the start is C + 1.
    IOFSET_ = layout_.IALIGN == 0 ? shape.IWIDTH - shape.IDECML : 0;

    for (int i = 1; i <= NOSTA; ++i) {
      // A station without a match keeps 0, 0 instead of a position from an earlier call.
      pos.STALIN[slot(i)] = 0;
      pos.STACOL[slot(i)] = 0;
      const int n = layout_.find(IDS[slot(i)]);
      if (n == 0) {
        io::write(io::console, "(15X,'NO ID MATCH FOR ',A10,' THE VALUE IS ',F7.3)",
                  IDS[slot(i)], V[slot(i)]);
        shown = message_shown;
        continue;
      }
      const int L = layout_.LAYLIN[slot(n)];
      const int C = layout_.LAYCOL[slot(n)];
      FixedText<6> VALTXT;
      io::write(io::internal(VALTXT), io::runtime(VALFMT), V[slot(i)]);
      pos.STALIN[slot(i)] = L;
      pos.STACOL[slot(i)] = C;
      // Read into cells of our own first: the text may reach past the grid.
      ValueCells text;
      const std::array<io::InputItem, 1> cells{
          io::elements(text, static_cast<std::size_t>(std::clamp(w, 0, MAXVALW)))};
      io::read_items(io::Exits{}, io::internal(VALTXT), io::runtime(CHRFMT), cells);
      const ValueCells placed =
          place_value(grid, L, C - IOFSET_ + 1, shape, text, MARKS[slot(i)]);
      if (layout_.LISTSW != 0) list_station(L, C, IDS[slot(i)], V[slot(i)], placed, w, shown);
    }

    if (NOSTA == 96 || NOSTA == 77)
      io::write(PRINT_FILE,
                "(20X,'RECONSTRUCTIONS FROM THE QUORVAN SAMPLE DATA SET GENERATOR"
                " (SYNTHETIC VALUES)',/)");
    else
      io::write(PRINT_FILE,
                "(10X,'TREE-RING CHRONOLOGIES FROM THE QUORVAN SAMPLE DATA SET GENERATOR"
                " (SYNTHETIC VALUES)',/)");
  }

  if (std::any_of(MTITLE.begin(), MTITLE.end(), [](const TitleWord& t) { return t != TitleWord(); }))
    io::write(PRINT_FILE, "(10X,12A10,/)", MTITLE);

  for (int L = 1; L <= grid.NPLIN; ++L)
    io::write(PRINT_FILE, io::runtime(MAPFMT_),
              io::strided(grid.at(L, 1), static_cast<std::size_t>(grid.NPCOL), GRIDLINES));

  ++grid.NCALL;
  clean_grid(grid, pos, NOSTA, layout_.KEEPMD, IOFSET_, shape);
}

// Entries alternate between the two halves of a line. LSTHALF_right_ outlives the call, so after
// an odd number of entries the next listing begins on the right, with shown at 0 and a pad of 58.
void PRINTMP::list_station(int L, int C, const StationId& id, float v, const ValueCells& cells,
                           int width, int& shown) {
  const io::OutputItem chars =
      io::elements(cells, static_cast<std::size_t>(std::clamp(width, 0, MAXVALW)));
  if (!LSTHALF_right_) {
    io::write(io::console, io::runtime(LSTFMT_), L, C, id, v, chars);
    shown = entry_shown(width);
  } else {
    // The right half goes on the open line from column 59; a line that a
    // message has already filled past it gives way to a new one.
    const bool same_line = shown <= right_half_after;
    // After a left entry of width 5 shown is 49, so the pad is 9; after a message it is 61, and a
    // new line starts with 58 blanks.
    const char cc = same_line ? '-' : ' ';
    const std::int32_t pad = same_line ? right_half_after - shown : right_half_after;
    FixedText<40> RGTFMT;
    io::write(io::internal(RGTFMT), "(3H(1H,A1,1H,,I2,2HX,,A)", cc, pad,
              LSTFMT_.view().substr(1));
    io::write(io::console, io::runtime(RGTFMT), L, C, id, v, chars);
  }
  LSTHALF_right_ = !LSTHALF_right_;
}

void PRINTMP::read_layout() {
  PrintGrid& grid = blocks_.MAPGRD;
  StationPositions& pos = blocks_.STALOC;
  MapLayout& lay = layout_;

  grid.blank(GRIDLINES, GRIDCOLS);
  for (auto& block : pos.OUTLIN) block.fill(0);
  lay.NOUTPT.fill(0);

  std::int32_t unused1 = 0, unused2 = 0, unused3 = 0;
  // The three unused numbers hold their I5 fields in the list; without them LMARGN and the values
  // after it would be read from the wrong columns.
  io::read(MAP_LAYOUT, "(5A1,7I5,10X,I5,4X,A1,I5)", lay.OUTCHR, unused1, unused2, lay.LMARGN,
           unused3, grid.NPLIN, grid.NPCOL, lay.IALIGN, lay.KEEPMD, lay.IDEDIT, lay.LISTSW);
  // The map lines are read from the grid and the margin is an I3 field of
  // their format: a header beyond those bounds cannot be printed.
  if (grid.NPLIN < 1 || grid.NPLIN > GRIDLINES || grid.NPCOL < 1 || grid.NPCOL > GRIDCOLS ||
      lay.LMARGN < 1 || lay.LMARGN > 999)
    throw IoError(ErrorNumber::layout_header_range);

  STAFMT_ = FixedText<13>();
  // The formats need the header's IDEDIT letter, so they can be built only now. With A this one
  // becomes "(A10,20X,2I5)".
  io::write(io::internal(STAFMT_.data(), 9), "(1H(,A1,7H10,20X,)", lay.IDEDIT);
  std::copy_n("2I5)", 4, STAFMT_.data() + 9);
  io::write(io::internal(LSTFMT_.data(), 21), "(8H(2I8,3X,,A1,12H10,F12.5,4X,)", lay.IDEDIT);
  io::write(io::internal(MAPFMT_.data(), 6), "(1H(,I3,2HX,)", lay.LMARGN);
  io::write(io::internal(MAPFMT_.data() + 6, 6), "(I3,3HA1))", grid.NPCOL);

  // print adds 1 at its end, so a KEEPMD of 1 leaves NCALL at 2.
  grid.NCALL = lay.KEEPMD;

  for (int b = 1; b <= OUTBLOCKS; ++b) {
    if (lay.OUTCHR[slot(b)][0] == ' ') continue;
    bool ended = false;
    for (int r = 1; r <= OUTRECS && !ended; ++r) {
      std::array<std::int32_t, 20> pairs{};
      io::read(MAP_LAYOUT, "(20I4)", pairs);
      if (store_outline_record(pos, b, r, pairs)) {
        // Counts whole records of ten pairs: an end pair in the third record gives 30.
        lay.NOUTPT[slot(b)] = 10 * r;
        ended = true;
      }
    }
    // A block holds 400 points; one without its end pair by then would
    // run on into the station records.
    if (!ended)
      throw IoError(ErrorNumber::layout_outline_unended);
  }

  lay.NLAYST = 0;
  while (lay.NLAYST < MAXLAYST) {
    const std::size_t n = static_cast<std::size_t>(lay.NLAYST);
    if (io::read(io::end_exit, MAP_LAYOUT, io::runtime(STAFMT_), lay.LAYID[n], lay.LAYLIN[n],
                 lay.LAYCOL[n]) == io::Outcome::end)
      break;
    // Raised only after a complete record, so the read that meets the end of the file adds no
    // station.
    ++lay.NLAYST;
  }

  pos.REDRAW = "NO  ";
  lay.draw_outline(grid, pos);
}

}  // namespace quorvan
