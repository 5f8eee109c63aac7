#include "platform/console.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace quorvan::platform {

namespace {

// Read by the Ctrl-C handler, so it must be lock-free.
std::atomic<bool> line_open{false};
static_assert(std::atomic<bool>::is_always_lock_free);

std::string_view carriage_control(char c) {
  switch (c) {
    case '0':
      return "\r\n\r\n";
    case '1':
      return "\f\r";
    case '+':
      return "\r";
    case '-':
      return "";
    default:
      return "\r\n";
  }
}

}  // namespace

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;  // a closed or broken stream: nothing sensible to do
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void write_console_record(std::string_view record) {
  std::string bytes;
  if (record.empty()) {
    bytes = "\r\n";
  } else {
    bytes = carriage_control(record.front());
    bytes.append(record.substr(1));
  }
  // Unbuffered, so nothing is lost when Ctrl-C ends the run.
  write_all(STDOUT_FILENO, bytes);
  line_open = true;
}

bool read_console_line(std::string& line) {
  // Whatever was written through stdio shows before the answer is typed.
  std::fflush(stdout);
  line.clear();
  bool any = false;
  // One byte at a time, so that a command run at a pause finds standard
  // input just after the line the program took.
  for (;;) {
    char c = 0;
    const ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    any = true;
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    line.push_back(c);
  }
  return any;
}

bool console_line_open() { return line_open.load(std::memory_order_relaxed); }

void write_error_note(std::string_view text) {
  std::string line(text);
  line.push_back('\n');
  write_all(STDERR_FILENO, line);
}

void end_console_line() {
  if (line_open.exchange(false)) write_all(STDOUT_FILENO, "\r\n");
}

}  // namespace quorvan::platform
