// The frame of a run: the program's body runs inside it with the run's
// input/output context in use, and the frame turns the way the body ended
// into the texts on the console and the exit status.
//
//   io::Context io(console);
//   return run_frame(io, [&] { QUORVAN(run); });
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "io/context.h"

namespace quorvan {

// A setting of the run's environment that the program refuses before the
// run starts: its text on the error stream, exit status 2.
class StartRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs `body` with `io` in use and gives the exit status. A RunStop closes
// every unit and stops with its text (status 1); an IoError gives the
// run-time error report (status 255, files left as they are), and so does
// a TransferError that no statement took, under the main routine's name;
// any other exception is reported as an internal error, status 255. A body
// that returns closes every unit: status 0.
int run_frame(io::Context& io, const std::function<void()>& body);

}  // namespace quorvan
