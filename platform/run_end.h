// How a run ends or waits: the stop, the pause, the run-time error report
// and Ctrl-C, with their texts on the console's error stream. The ends give
// the exit status for the program's main to return.
#pragma once

#include <string_view>

#include "platform/console.h"

namespace quorvan::platform {

inline constexpr int stop_status = 1;
// A setting of the run's environment refused at start.
inline constexpr int refused_status = 2;
inline constexpr int break_status = 254;
inline constexpr int error_status = 255;

// "Execution terminated : TEXT"; the status of a stop. The caller closes
// its files first.
int stop(Console& console, std::string_view text);

// "Execution suspended : TEXT", then lines of input: an empty line resumes,
// any other line (blanks too) is run as `$COMSPEC -c LINE` (`/bin/sh -c
// LINE` without COMSPEC) and the pause reads again. End of input resumes, so
// a pause never waits on a closed input.
void pause(Console& console, std::string_view text);

// "run-time error N in ROUTINE (line L): MESSAGE"; the status of an error.
// Scratch files are left behind.
int report_error(Console& console, int number, std::string_view routine, unsigned line,
                 std::string_view message);

// "internal error: WHAT"; a fault of the program itself ends the run like
// an error, not as a crash.
int report_internal_error(Console& console, std::string_view what);

// From now on Ctrl-C (SIGINT) ends the process as Ctrl-Break: "Execution
// terminated because of CTRL-BREAK" on the console's error stream, exit
// status 254, scratch files left. An interrupt that the process was started
// to ignore stays ignored. `console` must outlive the process's run.
void install_break_handler(const StreamConsole& console);

// From now on a write to a pipe whose reader has gone fails (EPIPE) and is
// reported like any failed write, instead of ending the process by SIGPIPE.
// A pause command still starts with SIGPIPE's default action.
void ignore_broken_pipes();

}  // namespace quorvan::platform
