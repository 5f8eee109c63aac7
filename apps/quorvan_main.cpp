// Entry point of quorvan and, built with QUORVAN_COPROCESSOR_BUILD, of
// quorvan87.
#include "display/screen_display.h"
#include "mapper/program.h"
#include "platform/coprocessor.h"

int main() {
#ifdef QUORVAN_COPROCESSOR_BUILD
  constexpr quorvan::Build build = quorvan::Build::coprocessor;
#else
  constexpr quorvan::Build build = quorvan::Build::emulating;
#endif
  quorvan::run_program(build, quorvan::platform::coprocessor_present,
                       quorvan::display::make_screen_display);
}
