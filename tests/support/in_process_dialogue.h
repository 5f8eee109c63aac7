// Test support: a dialogue routine run inside the test on scripted answers,
// in a run directory of its own, with what it writes to the console.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/memory_console.h"
#include "tests/support/run_directory.h"

namespace quorvan::testing {

class InProcessDialogue {
 public:
  // Runs `body` on `answers` in the run directory; the console bytes it
  // wrote, the line it left open ended.
  template <class Body>
  std::string run(std::string_view answers, Body body) {
    InDirectory here(dir_.path());
    return io_.with_input(std::string(answers), [&] {
      body();
      io_.console.end_line();
    });
  }

  const RunDirectory& dir() const { return dir_; }

 private:
  RunDirectory dir_;
  MemoryIo io_;
};

}  // namespace quorvan::testing
