// Saved BASE files: the BASE records of a map, and reading a saved file as
// the BASE set of a pass.
#pragma once

#include "mapper/run.h"

namespace quorvan {

// Reads the BASE set of the pass from unit RBASUNIT.
void read_base_set(Run& run);

}  // namespace quorvan
