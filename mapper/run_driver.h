// The run driver, the main routine of the mapping core: the map layout
// file, the passes with their dialogue, selected-years file, input data and
// map loop, and the end of the run.
#pragma once

#include "mapper/run.h"

namespace quorvan {

// Runs the whole run; it ends by a stop, never by returning.
[[noreturn]] void QUORVAN(Run& run);

}  // namespace quorvan
