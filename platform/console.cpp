#include "platform/console.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

extern char** environ;

namespace quorvan::platform {

namespace {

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

// The command's standard streams are the console's descriptors.
class SpawnActions {
 public:
  SpawnActions(int in, int out, int err) {
    ::posix_spawn_file_actions_init(&actions_);
    const int fds[] = {in, out, err};
    for (int target = 0; target < 3; ++target) {
      if (fds[target] != target) ::posix_spawn_file_actions_adddup2(&actions_, fds[target], target);
    }
  }
  ~SpawnActions() { ::posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

// The command starts with SIGPIPE's default action whatever the run's own,
// as a command started from a shell does.
class SpawnAttributes {
 public:
  SpawnAttributes() {
    ::posix_spawnattr_init(&attributes_);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    ::posix_spawnattr_setsigdefault(&attributes_, &defaults);
    ::posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnAttributes() { ::posix_spawnattr_destroy(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  const posix_spawnattr_t* get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
};

// A standard descriptor that is closed is held on /dev/null, opened the
// other way round, so that transfers on it still fail.
void hold_if_closed(int fd, int flags) {
  if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) return;
  const int null = ::open("/dev/null", flags);
  if (null < 0 || null == fd) return;
  ::dup2(null, fd);
  ::close(null);
}

}  // namespace

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool Console::write_record(std::string_view record) {
  std::string bytes;
  if (record.empty()) {
    bytes = "\r\n";
  } else {
    bytes = carriage_control(record.front());
    bytes.append(record.substr(1));
  }
  const bool written = put_output(bytes);
  line_open_ = true;
  return written;
}

bool Console::read_line(std::string& line) {
  line.clear();
  bool any = false;
  char c = 0;
  while (get_byte(c)) {
    any = true;
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    line.push_back(c);
  }
  return any;
}

void Console::end_line() {
  if (line_open_.exchange(false)) (void)put_output("\r\n");
}

void Console::write_error_line(std::string_view text) {
  end_line();
  write_error_note(text);
}

void Console::write_error_note(std::string_view text) {
  std::string line(text);
  line.push_back('\n');
  (void)put_error(line);
}

StreamConsole::StreamConsole() : StreamConsole(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO) {
  hold_if_closed(STDIN_FILENO, O_WRONLY);
  hold_if_closed(STDOUT_FILENO, O_RDONLY);
  hold_if_closed(STDERR_FILENO, O_RDONLY);
}

bool StreamConsole::put_output(std::string_view bytes) {
  // Unbuffered, so nothing is lost when Ctrl-C ends the run.
  return write_all(out_, bytes);
}

bool StreamConsole::put_error(std::string_view bytes) { return write_all(err_, bytes); }

bool StreamConsole::get_byte(char& c) {
  // Whatever was written through stdio shows before the answer is typed.
  std::fflush(stdout);
  // One byte at a time, so that a command run at a pause finds its input
  // just after the line the program took.
  for (;;) {
    const ssize_t n = ::read(in_, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    return n == 1;
  }
}

void StreamConsole::run_command(const std::string& line) {
  const char* comspec = std::getenv("COMSPEC");
  const bool own = comspec != nullptr && *comspec != '\0';
  std::string interpreter = own ? comspec : "/bin/sh";
  std::string dash_c = "-c";
  std::string command = line;
  char* argv[] = {interpreter.data(), dash_c.data(), command.data(), nullptr};

  std::fflush(stdout);
  const SpawnActions actions(in_, out_, err_);
  const SpawnAttributes attributes;
  pid_t pid = 0;
  // COMSPEC may name the interpreter without its directory.
  const int err =
      own ? ::posix_spawnp(&pid, argv[0], actions.get(), attributes.get(), argv, environ)
          : ::posix_spawn(&pid, argv[0], actions.get(), attributes.get(), argv, environ);
  if (err != 0) {
    (void)put_error("cannot run the command interpreter " + interpreter + "\n");
    return;
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

void StreamConsole::write_break_text(std::string_view text) const noexcept {
  if (line_open()) (void)write_all(out_, "\r\n");
  (void)write_all(err_, text);
}

}  // namespace quorvan::platform
