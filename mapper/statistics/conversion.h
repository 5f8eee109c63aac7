// Turning a map's normalised values into the form and units the user chose:
// departures from the calibration mean, untransformed values, or percent of
// the mean (precipitation only), in the data's units or metric.
#pragma once

#include <cstdint>

#include "mapper/capacities.h"
#include "mapper/flag.h"

namespace quorvan {

// VALIN holds normalised values; XMEAN and XSD the calibration means and
// standard deviations in inches or degrees F. TCLIVAR 'R' precipitation,
// 'T' temperature. FORMOUT below 0 percent, 0 departures, above 0
// untransformed. A precipitation departure never goes below minus the mean.
// IERROR: 0 done; 1 NOSTA over capacity and 2 percent of a temperature (CONV
// untouched); -1 a percent value below 0, or a percent of a zero mean, which
// is given as 0 (every station converted).
void CONVERT(const StationVector& VALIN, std::int32_t NROWC, std::int32_t NOSTA,
             const StationVector& XMEAN, const StationVector& XSD, char TCLIVAR, Flag METRIC,
             float FORMOUT, StationVector& CONV, std::int32_t& IERROR);

}  // namespace quorvan
