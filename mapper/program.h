// The program of both deliverables: quorvan, and quorvan87, which first
// requires a floating-point coprocessor.
#pragma once

#include <memory>
#include <string>

#include "mapper/run_state.h"
#include "mapper/screen_maps.h"
#include "platform/console.h"

namespace quorvan {

// The screen display of the run, or null with the user's message in
// `refusal` when the screen asked for cannot be had.
using ScreenMapsMaker = std::unique_ptr<ScreenMaps> (*)(std::string& refusal);

// Runs the program on `console` and gives its exit status. The coprocessor
// build asks `coprocessor_present` before anything else and ends with error
// 4001 when it answers false. `make_screens`, when given, is called once
// that test has passed; a refusal ends the run with status 2.
int run_program(platform::Console& console, Build build, bool (*coprocessor_present)(),
                ScreenMapsMaker make_screens = nullptr);

}  // namespace quorvan
