// The printed station map: one map of per-station values as a grid of
// characters in the map output file (unit 7), placed by the map layout file
// TAPE71.DAT (unit 14), which the first call reads.
#pragma once

#include <cstdint>

#include "io/fixed_text.h"
#include "mapper/capacities.h"
#include "mapper/print/layout_file.h"
#include "mapper/print/print_grid.h"
#include "mapper/screen_maps.h"

namespace quorvan {

class PRINTMP {
 public:
  // Prints stations 1..NOSTA (0 to 96). Unit 14 must be open on the layout
  // file and unit 7 on the map output file. A layout file that cannot be
  // read ends the run with IoError.
  void operator()(std::int32_t NOSTA, const StationIds& IDS, const StationVector& V,
                  const MapTitle& MTITLE, const Marks& MARKS, float FMTCODE);

  // The grid and station positions that the paper contour map works in
  // right after a call.
  PrintBlocks& blocks() { return blocks_; }
  const PrintBlocks& blocks() const { return blocks_; }
  const MapLayout& layout() const { return layout_; }

 private:
  void print(std::int32_t NOSTA, const StationIds& IDS, const StationVector& V,
             const MapTitle& MTITLE, const Marks& MARKS, float FMTCODE);
  void read_layout();
  void list_station(int L, int C, const StationId& id, float v, const ValueCells& cells,
                    int width, int& shown);

  PrintBlocks blocks_;
  MapLayout layout_;
  FixedText<13> STAFMT_;
  FixedText<12> MAPFMT_;
  FixedText<25> LSTFMT_;
  bool LSTHALF_right_ = false;
  std::int32_t IOFSET_ = 0;
};

}  // namespace quorvan
