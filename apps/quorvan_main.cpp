// Entry point of quorvan and, built with QUORVAN_COPROCESSOR_BUILD, of
// quorvan87.
#include "display/screen_display.h"
#include "mapper/program.h"
#include "platform/coprocessor.h"
#include "platform/screen.h"

int main() {
#ifdef QUORVAN_COPROCESSOR_BUILD
  constexpr quorvan::Build build = quorvan::Build::coprocessor;
#else
  constexpr quorvan::Build build = quorvan::Build::emulating;
#endif
  // The screen is chosen once the coprocessor test has passed.
  quorvan::run_program(build, quorvan::platform::coprocessor_present, [] {
    quorvan::platform::select_screen();
    return quorvan::display::make_screen_display();
  });
}
