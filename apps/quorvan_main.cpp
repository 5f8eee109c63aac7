// Entry point of quorvan and, built with QUORVAN_COPROCESSOR_BUILD, of
// quorvan87.
#include <memory>
#include <string>
#include <utility>

#include "display/screen_display.h"
#include "mapper/program.h"
#include "platform/console.h"
#include "platform/coprocessor.h"
#include "platform/run_end.h"
#include "platform/screen_selection.h"

namespace {

// `refusal` is the caller's own string, so whatever select_screen writes there goes back together
// with the null.
std::unique_ptr<quorvan::ScreenMaps> screens_of_the_run(std::string& refusal) {
  auto screen = quorvan::platform::select_screen(refusal);
  if (!screen) return nullptr;
  return quorvan::display::make_screen_display(std::move(screen));
}

}  // namespace

int main() {
#ifdef QUORVAN_COPROCESSOR_BUILD
  constexpr quorvan::Build build = quorvan::Build::coprocessor;
#else
  constexpr quorvan::Build build = quorvan::Build::emulating;
#endif
  quorvan::platform::StreamConsole console;
  // The handler is given the console, so the console is built first; as a local of main it
  // outlives run_program.
  quorvan::platform::install_break_handler(console);
  quorvan::platform::ignore_broken_pipes();
  // The screen maker is passed uncalled, so main itself selects no screen.
  return quorvan::run_program(console, build, quorvan::platform::coprocessor_present,
                              screens_of_the_run);
}
