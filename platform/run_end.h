// How a run ends or waits: the stop, the pause, the run-time error report
// and Ctrl-C, with their texts on standard error and their exit statuses.
#pragma once

#include <string_view>

namespace quorvan::platform {

inline constexpr int stop_status = 1;
inline constexpr int break_status = 254;
inline constexpr int error_status = 255;

// "Execution terminated : TEXT" on standard error, the scratch files
// deleted, exit status 1. The caller closes its files first.
[[noreturn]] void stop(std::string_view text);

// "Execution suspended : TEXT" on standard error, then lines of standard
// input: an empty line resumes, any other line (blanks too) is run as
// `$COMSPEC -c LINE` (`/bin/sh -c LINE` without COMSPEC) and the pause reads
// again. End of input resumes, so a pause never waits on a closed input.
void pause(std::string_view text);

// "run-time error N in ROUTINE (line L): MESSAGE" on standard error, exit
// status 255; scratch files are left behind.
[[noreturn]] void report_error(int number, std::string_view routine, unsigned line,
                               std::string_view message);

// "internal error: WHAT" on standard error, exit status 255: a fault of
// the program itself ends the run like an error, not as a crash.
[[noreturn]] void report_internal_error(std::string_view what);

// Ctrl-C (SIGINT) ends the run as Ctrl-Break: "Execution terminated because
// of CTRL-BREAK" on standard error, exit status 254, scratch files left.
// An interrupt that the run was started to ignore stays ignored.
void install_break_handler();

}  // namespace quorvan::platform
