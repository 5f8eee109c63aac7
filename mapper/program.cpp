#include "mapper/program.h"

#include <memory>
#include <source_location>
#include <string>

#include "io/run_errors.h"
#include "mapper/run.h"
#include "mapper/run_driver.h"
#include "mapper/run_frame.h"

namespace quorvan {

void run_program(Build build, bool (*coprocessor_present)(),
                 std::unique_ptr<ScreenMaps> (*make_screens)()) {
  if (build == Build::coprocessor && !coprocessor_present()) {
    run_and_end([] {
      throw IoError(ioerr::no_coprocessor, std::source_location::current(),
                    std::string(MAIN_ROUTINE));
    });
  }
  run_and_end([build, make_screens] {
    auto run = std::make_unique<Run>();
    run->build = build;
    const std::unique_ptr<ScreenMaps> screens = make_screens ? make_screens() : nullptr;
    run->screens = screens.get();
    QUORVAN(*run);
  });
}

}  // namespace quorvan
