// Files as the program names them (fixed-length texts, drive letters,
// backslashes, names matched without regard to case) and the raw byte access
// that the units need.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace quorvan::platform {

// A name without its surrounding blanks: the program keeps names in
// blank-filled texts.
std::string_view trim_name(std::string_view name);

enum class Found { nothing, file, directory };

struct HostFile {
  std::filesystem::path path;  // the existing entry, or the name as typed
  Found found = Found::nothing;
};

// Where a program file name lies on Linux. "X:NAME" is NAME in the directory
// of $QUORVAN_DRIVE_X (the current directory without it), a backslash
// separates directories, and each part of NAME matches an existing entry
// whose name differs only in case. A name holding a NUL byte names nothing.
HostFile find_file(std::string_view name);

enum class OpenMode {
  existing,      // read and write, or read only where writing is refused
  create_empty,  // created, or emptied when it exists
  create_new,    // created; fails when anything has that name
};

// An open file descriptor, read and written at explicit offsets so that
// nothing is buffered in the program: each write is in the file at once.
class File {
 public:
  File() = default;
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Not opened when the system refuses it.
  static std::optional<File> open(const std::filesystem::path& path, OpenMode mode);

  bool is_open() const { return fd_ >= 0; }
  // Bytes read at `offset` (0 at the end of the file); nothing on failure.
  std::optional<std::size_t> read_at(std::uint64_t offset, std::span<char> into) const;
  // All of `bytes` at `offset`; false when the system refuses.
  bool write_at(std::uint64_t offset, std::string_view bytes) const;
  void close();

 private:
  explicit File(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// Removes a file; false when it could not be removed.
bool remove_file(const std::filesystem::path& path);

}  // namespace quorvan::platform
