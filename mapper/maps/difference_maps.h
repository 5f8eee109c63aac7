// Maps of a pass with difference maps: the first map of a pass without a
// saved BASE file becomes the BASE set, every other map is differenced from
// the BASE set.
#pragma once

#include "mapper/run.h"

namespace quorvan {

// Takes over a map once its own values are computed: AVGV, CONV (a copy of
// AVGV, not converted), NYEARS, NDF, MARKS and the year list; for an
// averaged map also SDV, TVAL, IFLAG, NSIG, PCTSIG and MAPTYPE averaged.
// True when the form maps of the map follow.
[[nodiscard]] bool difference_map(Run& run);

}  // namespace quorvan
