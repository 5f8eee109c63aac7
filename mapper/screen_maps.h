// How the mapping core hands a map to the screen display: the two bridge
// routines. The display implements them; a run without one passes none.
#pragma once

#include <array>
#include <cstdint>

#include "mapper/capacities.h"

namespace quorvan {

using MapTitle = std::array<TitleWord, 12>;

class ScreenMaps {
 public:
  virtual ~ScreenMaps() = default;
  // The station-value screen map.
  virtual void PREPLOT(std::int32_t NSTA, const StationIds& IDS, const StationVector& VAL,
                       const MapTitle& TITLE, const Marks& MARKS, float FMTCODE) = 0;
  // The contour screen map.
  virtual void PRECONT(std::int32_t NSTA, std::int32_t NNEAR, const StationVector& VAL,
                       const MapTitle& TITLE, float CINT, float XMID, float FMTCODE) = 0;
};

}  // namespace quorvan
