// The program of both deliverables: quorvan, and quorvan87, which first
// requires a floating-point coprocessor.
#pragma once

#include <memory>

#include "mapper/run_state.h"
#include "mapper/screen_maps.h"

namespace quorvan {

// Runs the program and ends the process. The coprocessor build asks
// `coprocessor_present` before anything else and ends with error 4001 when
// it answers false. `make_screens`, when given, chooses the screen and makes
// the screen display of the run; it is called once that test has passed.
[[noreturn]] void run_program(Build build, bool (*coprocessor_present)(),
                              std::unique_ptr<ScreenMaps> (*make_screens)() = nullptr);

}  // namespace quorvan
