/*
 * Runs CONVERT with the run's settings and sorts its result code: 0 passes, a negative code passes
 * once negatives are zeroed if the caller allows that, and the rest is logged and refused.
 */
#include "mapper/statistics/converted_map.h"

#include "io/statements.h"
#include "mapper/files/run_log.h"
#include "mapper/statistics/conversion.h"

namespace quorvan {

bool zeroes_negatives(const Run& run) {
  return run.pass.FORMOUT != 0.0F && run.data.TCLIVAR == "R";
}

bool convert_map(Run& run, const StationVector& values, bool zero_negatives) {
  MapValues& m = run.map;
  std::int32_t IERROR = 0;
  CONVERT(values, NROWC, run.data.NOSTA, run.data.XMEAN, run.data.XSD, run.data.TCLIVAR[0],
          run.settings.METRIC, run.pass.FORMOUT, m.CONV, IERROR);
  if (IERROR == 0) return true;
  if (IERROR < 0 && zero_negatives) {
    for (float& v : m.CONV) {
      if (v < 0.0F) v = 0.0F;
    }
    return true;
  }
  io::write(RUN_LOG,
            "(1H ,5H*****,'ERROR FROM SUBROUTINE CONVERT, IERROR= ',I2,' MAP NUMBER - ',I4,"
            "' WILL BE SKIPPED')",
            IERROR, run.pass.MAPNO);
  // After code 1 or 2 CONV still holds its earlier values, so it must not be drawn.
  return false;
}

}  // namespace quorvan
