// Saved BASE files: the BASE records of a map, and reading a saved file as
// the BASE set of a pass.
#pragma once

#include <cstdint>
#include <string_view>

#include "io/fixed_text.h"
#include "io/unit.h"
#include "mapper/capacities.h"
#include "mapper/map_type.h"
#include "mapper/run.h"

namespace quorvan {

// The record formats of the arrays, as every header names them.
inline constexpr std::string_view BASE_MEAN_FORMAT = "(1X,10F10.4)";
inline constexpr std::string_view BASE_SPREAD_FORMAT = "(1X,10G11.4)";

// The header fields other than the map type and the year count.
struct BaseHeader {
  FixedText<6> season;
  std::int32_t NOSTA = 0;
  FixedText<1> variable;
  FixedText<9> label;
  std::int32_t NCHRON = 0;
  std::int32_t FIRSTYR = 0, LASTYR = 0, NYRREC = 0;
};

// The pass's own header fields, as every map's BASE records carry them.
BaseHeader pass_base_header(const InputData& data);

// The header record "(1X,A6,I3,A1,1X,A9,I3,' CHRON',1X,A4,4I5,A12,A12)".
// The difference records open with it too, with the difference map type.
void write_base_header(io::Unit unit, const BaseHeader& header, MapType MAPTYPE,
                       std::int32_t NYEARS);

// One set's BASE records: header, years record(s), then the means, the
// standard deviations and the t values, header.NOSTA of each. The first
// NYRLIST entries of YRLIST are written (never more than the list holds).
void write_base_records(io::Unit unit, const BaseHeader& header, MapType MAPTYPE,
                        std::int32_t NYEARS, std::int32_t NYRLIST, const YearList& YRLIST,
                        const StationVector& means, const StationVector& sds,
                        const StationVector& tvals);

// Reads the BASE set of the pass from unit RBASUNIT, checks it against the
// pass, echoes it to the run log and prepares the display of the stored
// BASE: MAPTYPE, NDF, TCRIT, MARKS, NSIG, PCTSIG, CONV and TW(1).
void read_base_set(Run& run);

}  // namespace quorvan
