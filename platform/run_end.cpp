/*
 * Writes the messages with which a run ends or pauses, and gives the exit status for the ends that
 * return to their caller. Ctrl-C alone ends the process from here; its handler receives just a
 * signal number, so install_break_handler leaves the console for it in break_console.
 */
#include "platform/run_end.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <string>

namespace quorvan::platform {

namespace {

// Read by the Ctrl-C handler, so it must be lock-free.
std::atomic<const StreamConsole*> break_console{nullptr};
// With a lock inside, the handler could wait forever on the very code it interrupted.
static_assert(std::atomic<const StreamConsole*>::is_always_lock_free);

extern "C" void on_break(int) {
  // Writes and _exit only: the run may be anywhere when Ctrl-C comes.
  if (const StreamConsole* console = break_console.load()) {
    console->write_break_text("Execution terminated because of CTRL-BREAK\n");
  }
  ::_exit(break_status);
}

}  // namespace

int stop(Console& console, std::string_view text) {
  console.write_error_line(std::string("Execution terminated : ").append(text));
  return stop_status;
}

// A command's outcome is not looked at; only an empty line or the end of input leaves the loop.
void pause(Console& console, std::string_view text) {
  console.write_error_line(std::string("Execution suspended : ").append(text));
  std::string line;
  while (console.read_line(line) && !line.empty()) console.run_command(line);
}

int report_error(Console& console, int number, std::string_view routine, unsigned line,
                 std::string_view message) {
  console.write_error_line("run-time error " + std::to_string(number) + " in " +
                           std::string(routine) + " (line " + std::to_string(line) +
                           "): " + std::string(message));
  return error_status;
}

int report_internal_error(Console& console, std::string_view what) {
  console.write_error_line(std::string("internal error: ").append(what));
  return error_status;
}

void ignore_broken_pipes() { ::signal(SIGPIPE, SIG_IGN); }

void install_break_handler(const StreamConsole& console) {
  // Set before the handler is installed, so that a Ctrl-C straight afterwards finds its console.
  break_console = &console;
  struct sigaction old {};
  // Shells may start background jobs with SIGINT ignored.
  if (::sigaction(SIGINT, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
  struct sigaction sa {};
  sa.sa_handler = on_break;
  sigemptyset(&sa.sa_mask);
  ::sigaction(SIGINT, &sa, nullptr);
}

}  // namespace quorvan::platform
