/*
 * Runs a program in a forked child with its three standard streams on pipes. The parent feeds
 * input and drains both outputs in one poll loop, since serving them one after another could leave
 * both processes blocked on full pipes. The loop ends when both outputs are closed, and only then
 * is the child reaped and its status decoded. Failures in pipe setup or fork throw; failures in
 * the child show up as exit codes.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace quorvan::testing {

namespace {

void must(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

ProcessResult run_process(const std::string& program, const std::vector<std::string>& args,
                          const std::string& input, const ProcessOptions& options) {
  int in[2], out[2], err[2];
  must(pipe(in) == 0 && pipe(out) == 0 && pipe(err) == 0, "pipe");
  // With a reader that stops, the pipe holds one page, so that a program
  // writing more than the limit and a page cannot finish before the reader
  // has gone, however the two are scheduled.
  if (options.out_limit != SIZE_MAX) must(fcntl(out[0], F_SETPIPE_SZ, 4096) >= 0, "F_SETPIPE_SZ");
  const pid_t pid = fork();
  must(pid >= 0, "fork");
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    // The child must drop its own copy of in[1], or reading standard input would never reach end
    // of file.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    const auto place = [](int fd, Stream how) {
      if (how == Stream::closed) close(fd);
      if (how == Stream::full) {
        const int full = open("/dev/full", O_WRONLY);
        dup2(full, fd);
        close(full);
      }
    };
    // Runs after the pipes are in place, so closed or full replaces the pipe and the parent reads
    // an empty stream.
    place(1, options.out);
    place(2, options.err);
    // As from a shell, whatever this process does with SIGPIPE.
    signal(SIGPIPE, SIG_DFL);
    // A failed chdir gives status 126, a failed exec 127.
    if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) _exit(126);
    for (const auto& name : options.unset_env) unsetenv(name.c_str());
    for (const auto& [k, v] : options.env) setenv(k.c_str(), v.c_str(), 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  // While the parent held a write end, its reads would never see end of file.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  // Writing to a child that has gone then returns an error instead of killing this process. The
  // setting outlasts the call.
  signal(SIGPIPE, SIG_IGN);
  // A blocking write of a large input could stall the loop while the child waits for its output to
  // be read.
  fcntl(in[1], F_SETFL, O_NONBLOCK);

  ProcessResult result;
  std::size_t written = 0;
  int to_child = in[1];
  if (input.empty()) {
    close(to_child);
    to_child = -1;
  }
  bool out_open = true, err_open = true;
  const auto close_out_at_limit = [&] {
    if (!out_open || result.out.size() < options.out_limit) return;
    result.out.resize(options.out_limit);
    close(out[0]);
    out_open = false;
  };
  // A limit of 0 closes the pipe before any output is awaited.
  close_out_at_limit();
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<long>(options.timeout_seconds * 1000));
  bool killed = false;
  while (out_open || err_open) {
    pollfd fds[3];
    int n = 0;
    int out_i = -1, err_i = -1, in_i = -1;
    if (out_open) { fds[n] = {out[0], POLLIN, 0}; out_i = n++; }
    if (err_open) { fds[n] = {err[0], POLLIN, 0}; err_i = n++; }
    if (to_child >= 0) { fds[n] = {to_child, POLLOUT, 0}; in_i = n++; }
    // Wakes at least every 100 ms, so a silent child still meets the deadline check.
    const int ready = poll(fds, static_cast<nfds_t>(n), 100);
    if (std::chrono::steady_clock::now() > deadline && !killed) {
      kill(pid, SIGKILL);
      killed = true;
    }
    if (ready <= 0) continue;
    char buf[65536];
    auto drain = [&](int i, int fd, std::string& into, bool& open, std::size_t limit) {
      if (i < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) return;
      // Never reads past the limit: with a limit of 10 and 7 bytes held, it asks for 3.
      const ssize_t got = read(fd, buf, std::min(sizeof buf, limit - into.size()));
      if (got > 0) into.append(buf, static_cast<std::size_t>(got));
      else { open = false; close(fd); }
    };
    drain(out_i, out[0], result.out, out_open, options.out_limit);
    close_out_at_limit();
    drain(err_i, err[0], result.err, err_open, SIZE_MAX);
    if (in_i >= 0 && (fds[in_i].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t put = write(to_child, input.data() + written, input.size() - written);
      if (put > 0) written += static_cast<std::size_t>(put);
      // A failed write just ends the input; closing after the last byte gives the child its end of
      // file.
      if (put < 0 || written == input.size()) {
        close(to_child);
        to_child = -1;
      }
    }
  }
  if (to_child >= 0) close(to_child);
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed at the deadline by SIGKILL (9) reports 137.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

}  // namespace quorvan::testing
