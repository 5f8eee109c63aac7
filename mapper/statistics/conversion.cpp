/*
 * Scales the calibration means and deviations into the chosen units, builds each station's
 * departure as deviation times normalised value, and then turns it into an untransformed value or
 * a percent where FORMOUT asks for one. Both of those forms start from the stored departure, so
 * the limit put on precipitation departures carries through to them.
 */
#include "mapper/statistics/conversion.h"

#include <cmath>

namespace quorvan {

void CONVERT(const StationVector& VALIN, std::int32_t NROWC, std::int32_t NOSTA,
             const StationVector& XMEAN, const StationVector& XSD, char TCLIVAR, Flag METRIC,
             float FORMOUT, StationVector& CONV, std::int32_t& IERROR) {
  if (NOSTA > NROWC || NOSTA > static_cast<std::int32_t>(CONV.size())) {
    IERROR = 1;
    return;
  }
  if (TCLIVAR != 'R' && FORMOUT < 0.0F) {
    IERROR = 2;
    return;
  }
  IERROR = 0;
  const bool precipitation = TCLIVAR == 'R';
  float F = 1.0F;
  float K = 0.0F;
  // Percent is free of units, so the metric flag does not touch it.
  if (FORMOUT >= 0.0F && METRIC == Flag::yes) {
    if (TCLIVAR == 'T') {
      F = 5.0F / 9.0F;
      K = 32.0F;
    } else {
      F = 25.4F;
    }
  }
  const std::size_t n = stations_in_use(NOSTA);
  StationVector SMEAN{};
  StationVector SSD{};
  for (std::size_t j = 0; j < n; ++j) {
    SMEAN[j] = static_cast<float>(static_cast<long double>(F) * XMEAN[j]);
    SSD[j] = static_cast<float>(static_cast<long double>(F) * XSD[j]);
  }

  // No precipitation departure may fall below nothing at all.
  for (std::size_t j = 0; j < n; ++j) {
    const long double departure = static_cast<long double>(SSD[j]) * VALIN[j];
    CONV[j] = precipitation && departure < -static_cast<long double>(SMEAN[j])
                  ? -SMEAN[j]
                  : static_cast<float>(departure);
  }

  if (FORMOUT > 0.0F) {
    // K is in degrees F, so it is scaled before it is subtracted. In metric, a mean of 50, a
    // deviation of 2 and a value of 1 give 28.89 - 17.78 = 11.11, which is 52 degrees F.
    const float FK = static_cast<float>(static_cast<long double>(F) * K);
    for (std::size_t j = 0; j < n; ++j) {
      CONV[j] = static_cast<float>(static_cast<long double>(CONV[j]) + SMEAN[j] - FK);
    }
  } else if (FORMOUT < 0.0F) {
    for (std::size_t j = 0; j < n; ++j) {
      // A mean of 2 and a departure of -0.5 give (-0.25 + 1) x 100 = 75.
      const float percent =
          static_cast<float>((static_cast<long double>(CONV[j]) / SMEAN[j] + 1.0L) * 100.0F);
      // A zero mean has no percent: the station shows 0 and is reported.
      if (!std::isfinite(percent)) {
        CONV[j] = 0.0F;
        IERROR = -1;
        continue;
      }
      CONV[j] = percent;
      if (percent < 0.0F) IERROR = -1;
    }
  }
}

}  // namespace quorvan
