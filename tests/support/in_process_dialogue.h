// Test support: a dialogue routine run inside the test on scripted answers,
// in a run directory of its own, with what it writes to the console.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "io/units.h"
#include "platform/console.h"
#include "tests/support/redirect.h"
#include "tests/support/run_directory.h"

namespace quorvan::testing {

class InProcessDialogue {
 public:
  ~InProcessDialogue() { io::units().close_all(); }

  // Runs `body` with `answers` on standard input in the run directory; the
  // console bytes it wrote.
  template <class Body>
  std::string run(std::string_view answers, Body body) {
    write_bytes(scratch_ / "answers", answers);
    InDirectory here(dir_.path());
    Redirect in(STDIN_FILENO, scratch_ / "answers", O_RDONLY);
    return stdout_of([&] {
      body();
      platform::end_console_line();
    });
  }

  const RunDirectory& dir() const { return dir_; }

 private:
  RunDirectory dir_;
  TempDir scratch_;
};

}  // namespace quorvan::testing
