// Reading and checking the four input files of a data set.
#pragma once

#include "mapper/run.h"

namespace quorvan {

// Reads units 9 to 12 in order into the run's input data, echoes their
// headers to the run log and prints the statistics maps when asked.
void read_input_files(Run& run);

}  // namespace quorvan
