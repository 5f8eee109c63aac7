/*
 * Ends or suspends the run with a message on standard error. stop, pause and the two error reports
 * write through write_error_line, which first ends an open console line so that the message starts
 * on its own line. pause returns to its caller, while the others leave through std::exit with
 * their status. Ctrl-C takes a separate way out that avoids everything not allowed in a signal
 * handler.
 */
#include "platform/run_end.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "platform/scratch_files.h"

extern char** environ;

namespace quorvan::platform {

namespace {

void write_error_line(std::string_view text) {
  end_console_line();
  std::string line(text);
  line.push_back('\n');
  write_all(STDERR_FILENO, line);
}

void run_command(const std::string& line) {
  const char* comspec = std::getenv("COMSPEC");
  // An empty COMSPEC counts as unset.
  const bool own = comspec != nullptr && *comspec != '\0';
  std::string interpreter = own ? comspec : "/bin/sh";
  std::string dash_c = "-c";
  std::string command = line;
  // posix_spawn takes pointers to non-const characters, hence the local strings, which must
  // outlive the call.
  char* argv[] = {interpreter.data(), dash_c.data(), command.data(), nullptr};

  // Pending stdio text goes out before the command can write its own.
  std::fflush(stdout);
  pid_t pid = 0;
  // COMSPEC may name the interpreter without its directory.
  const int err = own ? ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ)
                      : ::posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ);
  if (err != 0) {
    write_all(STDERR_FILENO, "cannot run the command interpreter " + interpreter + "\n");
    return;
  }
  int status = 0;
  // Waits until the command has ended, so it and the pause do not read standard input together.
  // Its exit status is not used.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

extern "C" void on_break(int) {
  // write(2) and _exit(2) only: the run may be anywhere when Ctrl-C comes.
  if (console_line_open()) write_all(STDOUT_FILENO, "\r\n");
  write_all(STDERR_FILENO, "Execution terminated because of CTRL-BREAK\n");
  ::_exit(break_status);
}

}  // namespace

void stop(std::string_view text) {
  write_error_line(std::string("Execution terminated : ").append(text));
  delete_scratch_files();
  std::exit(stop_status);
}

void pause(std::string_view text) {
  write_error_line(std::string("Execution suspended : ").append(text));
  // An empty line or the end of input resumes the run.
  std::string line;
  while (read_console_line(line) && !line.empty()) run_command(line);
}

void report_error(int number, std::string_view routine, unsigned line, std::string_view message) {
  write_error_line("run-time error " + std::to_string(number) + " in " + std::string(routine) +
                   " (line " + std::to_string(line) + "): " + std::string(message));
  std::exit(error_status);
}

void report_internal_error(std::string_view what) {
  write_error_line(std::string("internal error: ").append(what));
  std::exit(error_status);
}

void install_break_handler() {
  struct sigaction old {};
  // A SIGINT that the parent process set to be ignored, as shells may do for background jobs,
  // stays ignored.
  if (::sigaction(SIGINT, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
  struct sigaction sa {};
  sa.sa_handler = on_break;
  sigemptyset(&sa.sa_mask);
  ::sigaction(SIGINT, &sa, nullptr);
}

}  // namespace quorvan::platform
