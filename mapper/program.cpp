/*
 * Runs the mapping core inside run_frame, which turns whatever the run throws into the exit
 * status; the coprocessor test and the choice of screen display come before any mapping.
 */
#include "mapper/program.h"

#include <memory>
#include <source_location>
#include <string>

#include "io/context.h"
#include "io/run_errors.h"
#include "mapper/run.h"
#include "mapper/run_driver.h"
#include "mapper/run_frame.h"

namespace quorvan {

int run_program(platform::Console& console, Build build, bool (*coprocessor_present)(),
                ScreenMapsMaker make_screens) {
  io::Context io(console);
  return run_frame(io, [&] {
    if (build == Build::coprocessor && !coprocessor_present())
      throw IoError(ErrorNumber::no_coprocessor, std::source_location::current(),
                    std::string(MAIN_ROUTINE));
    // Declared before run, which keeps only a plain pointer to the display, so the display is
    // destroyed after it.
    std::unique_ptr<ScreenMaps> screens;
    if (make_screens != nullptr) {
      std::string refusal;
      screens = make_screens(refusal);
      if (!screens) throw StartRefused(refusal);
    }
    auto run = std::make_unique<Run>();
    run->build = build;
    run->screens = screens.get();
    QUORVAN(*run);
  });
}

}  // namespace quorvan
