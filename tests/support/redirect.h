// Test support: point a standard descriptor at a file for a while, and the
// bytes that standard output receives meanwhile.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace quorvan::testing {

// Points a standard descriptor at a file for the lifetime of the object.
class Redirect {
 public:
  Redirect(int fd, const std::filesystem::path& file, int flags) : fd_(fd), saved_(::dup(fd)) {
    std::fflush(stdout);
    const int f = ::open(file.c_str(), flags, 0666);
    ::dup2(f, fd_);
    ::close(f);
  }
  ~Redirect() {
    ::dup2(saved_, fd_);
    ::close(saved_);
  }
  Redirect(const Redirect&) = delete;
  Redirect& operator=(const Redirect&) = delete;

 private:
  int fd_;
  int saved_;
};

// The bytes that standard output receives while `write` runs.
template <class F>
std::string stdout_of(F write) {
  TempDir dir;
  {
    Redirect out(STDOUT_FILENO, dir / "out", O_WRONLY | O_CREAT | O_TRUNC);
    write();
  }
  return read_bytes(dir / "out");
}

}  // namespace quorvan::testing
