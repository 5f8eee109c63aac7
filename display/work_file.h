// A contour work file: raw 32-bit reals, little-endian, without a header,
// created empty for reading and writing and deleted when it is done with.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "display/dos_file_name.h"

namespace quorvan::display {

class WorkFile {
 public:
  // Creates the file (an existing one is overwritten); nothing when it
  // cannot be created.
  static std::optional<WorkFile> create(std::string_view name);

  WorkFile(WorkFile&&) noexcept = default;
  WorkFile& operator=(WorkFile&& other) noexcept {
    if (this != &other) {
      remove();
      file_ = std::move(other.file_);
      path_ = std::move(other.path_);
    }
    return *this;
  }
  ~WorkFile() { remove(); }

  // Each gives false when the disk or the file fails.
  bool write(std::span<const float> values);
  bool read(std::span<float> values);
  bool seek(long byte);  // from the start
  bool skip(long bytes);  // from the current position
  bool rewind() { return seek(0); }
  bool flush();

  // Closes and deletes the file.
  void remove();

 private:
  WorkFile(FilePtr file, std::filesystem::path path)
      : file_(std::move(file)), path_(std::move(path)) {}

  FilePtr file_;
  std::filesystem::path path_;
};

}  // namespace quorvan::display
