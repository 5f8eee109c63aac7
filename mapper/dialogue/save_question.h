// The question whether a map's results are saved as a BASE file, which
// chooses the unit of the map's BASE records and extends the run's list of
// BASE files.
#pragma once

#include <cstdint>

#include "mapper/run_state.h"

namespace quorvan {

// BASUNIT becomes 15 (the run log) for a map not saved, or 16 + n for the
// file created as entry n of the list. Ends with the "CALCULATING" line.
void ask_save(std::int32_t& BASUNIT, BaseFileList& bases);

}  // namespace quorvan
