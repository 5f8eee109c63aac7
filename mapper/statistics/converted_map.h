// A map's values converted into the pass's form for drawing, with the check
// that mends or skips the map when the conversion reports a fault.
#pragma once

#include "mapper/run.h"

namespace quorvan {

// Whether values below zero are set to 0 rather than skipping the map:
// untransformed or percent values of precipitation.
bool zeroes_negatives(const Run& run);

// CONVERT `values` into CONV with the pass's METRIC and FORMOUT. Values
// reported below zero become 0 when `zero_negatives` holds; any other fault
// is logged with the map number and the map is to be skipped (false).
[[nodiscard]] bool convert_map(Run& run, const StationVector& values, bool zero_negatives);

}  // namespace quorvan
