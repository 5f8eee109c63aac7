/*
 * Turns a program file name into a host path, and wraps a file descriptor for reads and writes at
 * explicit offsets. find_file trims the name, picks a starting directory from the drive letter or
 * leading separator, then walks the parts, taking each one's actual spelling from the directory
 * until one is missing. File owns one descriptor, with -1 meaning none, and closes it on
 * destruction.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/directory_listings.h"

namespace quorvan::platform {

namespace fs = std::filesystem;

namespace {

// stat follows links, so a link to a directory is a directory and a dangling link is nothing.
// Whatever else exists, a device too, counts as a file.
Found kind_of(const fs::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return Found::nothing;
  return S_ISDIR(st.st_mode) ? Found::directory : Found::file;
}

// lstat does not follow links, so a dangling link still counts as an entry.
bool entry_exists(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0;
}

// The entry of `dir` named `part` apart from case; the exact name wins.
std::optional<std::string> match_in(const fs::path& dir, const std::string& part) {
  // One lstat settles an exact name without listing the directory.
  if (entry_exists(dir / part)) return part;
  return entry_ignoring_case(dir, part);
}

// Empty parts are dropped: "a//b\c\" gives a, b, c.
std::vector<std::string> split_parts(std::string_view rest) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : rest) {
    if (c == '/' || c == '\\') {
      if (!part.empty()) parts.push_back(std::move(part));
      // A moved-from string has unspecified contents, so it is emptied before reuse.
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

}  // namespace

std::string_view trim_name(std::string_view name) {
  const auto first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = name.find_last_not_of(' ');
  return name.substr(first, last - first + 1);
}

HostFile find_file(std::string_view name) {
  name = trim_name(name);
  // c_str() would end at the NUL and so name a different file.
  if (name.find('\0') != std::string_view::npos) return {};

  fs::path path;
  const bool drive = name.size() >= 2 && name[1] == ':' &&
                     ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
  if (drive) {
    // Clearing bit 0x20 gives the capital: 'c' (0x63) becomes 'C' (0x43).
    const char letter = static_cast<char>(name[0] & ~0x20);
    const std::string variable = std::string("QUORVAN_DRIVE_") + letter;
    if (const char* dir = std::getenv(variable.c_str()); dir != nullptr) path = dir;
    // A path after the drive starts at the drive's directory, rooted or not.
    name.remove_prefix(2);
  } else if (!name.empty() && (name.front() == '/' || name.front() == '\\')) {
    path = "/";
  }

  const std::vector<std::string> parts = split_parts(name);
  bool matching = true;
  for (const std::string& part : parts) {
    // "." and ".." are appended without a lookup.
    if (matching && part != "." && part != "..") {
      if (auto actual = match_in(path, part)) {
        path /= *actual;
        continue;
      }
      // Nothing below a missing part can exist: the rest is taken as typed.
      matching = false;
    }
    path /= part;
  }
  // A blank name or a bare "X:" without its variable ends here, as the current directory.
  if (path.empty()) path = ".";
  return HostFile{path, matching ? kind_of(path) : Found::nothing};
}

File::~File() { close(); }

File::File(File&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

File& File::operator=(File&& other) noexcept {
  // Without this test a self-move would close the descriptor and lose it.
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

std::optional<File> File::open(const fs::path& path, OpenMode mode) {
  // Descriptors are not handed to the commands that a pause runs.
  constexpr int common = O_CLOEXEC;
  int fd = -1;
  switch (mode) {
    case OpenMode::existing:
      fd = ::open(path.c_str(), O_RDWR | common);
      // Only a refusal leads to the read-only attempt; write_at then returns false on that
      // descriptor.
      if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        fd = ::open(path.c_str(), O_RDONLY | common);
      break;
    case OpenMode::create_empty:
      fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | common, 0666);
      break;
    case OpenMode::create_new:
      // O_EXCL makes the test and the creation one step, so no other process can slip in between.
      fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | common, 0666);
      break;
  }
  if (fd < 0) return std::nullopt;
  return File(fd);
}

// May give fewer bytes than asked for; only 0 for a non-empty span means the end.
std::optional<std::size_t> File::read_at(std::uint64_t offset, std::span<char> into) const {
  for (;;) {
    const ssize_t n = ::pread(fd_, into.data(), into.size(), static_cast<off_t>(offset));
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) return std::nullopt;
  }
}

bool File::write_at(std::uint64_t offset, std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A partial write continues with the rest: 60 of 100 bytes written at 200 leaves 40 for 260. A
    // later failure leaves the first 60 in the file.
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += static_cast<std::uint64_t>(n);
  }
  return true;
}

void File::close() {
  if (fd_ >= 0) ::close(fd_);
  // A second close, such as the destructor's, then cannot hit a reused descriptor number.
  fd_ = -1;
}

bool remove_file(const fs::path& path) { return ::unlink(path.c_str()) == 0; }

}  // namespace quorvan::platform
