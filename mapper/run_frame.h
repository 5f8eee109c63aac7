// The frame of a run: the program's body runs inside it, and it ends the run
// the way the body ended.
//
//   int main() { quorvan::run_and_end([] { quorvan::RUN(); }); }
#pragma once

#include <functional>

namespace quorvan {

// Installs the Ctrl-C handler, then runs `body`. A RunStop closes every unit
// and stops with its text (status 1); an IoError gives the run-time error
// report (status 255, files left as they are). A body that returns closes
// every unit and ends with status 0.
[[noreturn]] void run_and_end(const std::function<void()>& body);

}  // namespace quorvan
