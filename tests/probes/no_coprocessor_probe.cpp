// The programs' entry as it runs on a machine without a floating-point
// coprocessor: quorvan87 by default, quorvan with the argument "emulating".
#include <string_view>

#include "mapper/program.h"

int main(int argc, char** argv) {
  const bool emulating = argc > 1 && std::string_view(argv[1]) == "emulating";
  quorvan::run_program(emulating ? quorvan::Build::emulating : quorvan::Build::coprocessor,
                       [] { return false; });
}
