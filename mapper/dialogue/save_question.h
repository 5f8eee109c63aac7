// The question whether a map's results are saved as a BASE file, which
// chooses the unit of the map's BASE records and extends the run's list of
// BASE files.
#pragma once

#include "io/unit.h"
#include "mapper/run_state.h"

namespace quorvan {

// BASUNIT becomes the run log for a map not saved, or the unit of the
// file created as entry n of the list. Ends with the "CALCULATING" line.
void ask_save(io::Unit& BASUNIT, BaseFileList& bases);

}  // namespace quorvan
