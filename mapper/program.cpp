#include "mapper/program.h"

#include <memory>
#include <source_location>

#include "mapper/run.h"
#include "mapper/run_driver.h"
#include "mapper/run_errors.h"
#include "mapper/run_frame.h"
#include "platform/screen.h"

namespace quorvan {

void run_program(Build build, bool (*coprocessor_present)()) {
  if (build == Build::coprocessor && !coprocessor_present()) {
    run_and_end([] {
      throw IoError(ioerr::no_coprocessor, std::source_location::current(), "QUORVAN");
    });
  }
  platform::select_screen();
  run_and_end([build] {
    auto run = std::make_unique<Run>();
    run->build = build;
    // The screen display attaches here, as run->screens, once it is built;
    // until then no map is shown on the screen.
    QUORVAN(*run);
  });
}

}  // namespace quorvan
