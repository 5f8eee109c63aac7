// The contour interval and mid-point of a map, settled with the user before
// its contour maps are drawn.
#pragma once

#include <cstdint>

#include "mapper/capacities.h"

namespace quorvan {

// Finds the range of V(1..NOSTA), proposes its middle as the mid-point and a
// twelfth of it as the interval, and lets the user change either. An
// interval answer of 99 or more starts the dialogue again from the defaults.
// A value answer that is not a number ends the run with IoError.
void CINMIDP(std::int32_t NOSTA, const StationVector& V, float& CINT, float& XMID, float& VMIN,
             float& VMAX);

}  // namespace quorvan
