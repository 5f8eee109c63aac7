// The program of both deliverables: quorvan, and quorvan87, which first
// requires a floating-point coprocessor.
#pragma once

#include "mapper/run_state.h"

namespace quorvan {

// Runs the program and ends the process. The coprocessor build asks
// `coprocessor_present` before anything else and ends with error 4001 when
// it answers false.
[[noreturn]] void run_program(Build build, bool (*coprocessor_present)());

}  // namespace quorvan
