// The console dialogue of one pass (INPUT1): output files, printer, season,
// variable and input files, the form of the values, the map-kind questions
// and the statistics and t-value questions.
#pragma once

#include "mapper/run_state.h"

namespace quorvan {

// Runs the dialogue from the point that `settings.RUNMODE` names: periods
// read back from the season question, new periods from the form menu, a
// first pass whole.
// Opens units 7, 15 and 16 (first pass), 9 to 12 (passes that read input
// data) and 17 (a BASE file read from disk); rewinds a listed BASE file.
void INPUT1(PassSettings& settings, DialogueMemory& memory);

}  // namespace quorvan
