// A contour work file: raw 32-bit reals, little-endian, without a header,
// created empty for reading and writing and deleted when it is done with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "platform/files.h"

namespace quorvan::display {

class WorkFile {
 public:
  // Creates the file (an existing one, whatever the case of its name, is
  // overwritten); nothing when it cannot be created.
  static std::optional<WorkFile> create(std::string_view name);

  WorkFile(WorkFile&& other) noexcept
      : file_(std::move(other.file_)), path_(std::move(other.path_)), position_(other.position_) {}
  WorkFile& operator=(WorkFile&& other) noexcept {
    if (this != &other) {
      remove();
      file_ = std::move(other.file_);
      path_ = std::move(other.path_);
      position_ = other.position_;
    }
    return *this;
  }
  ~WorkFile() { remove(); }

  // Reads and writes go on from the current position; each gives false when
  // the disk or the file fails, a read also when the file ends first.
  bool write(std::span<const float> values);
  bool read(std::span<float> values);
  void seek(std::uint64_t byte) { position_ = byte; }
  void skip(std::int64_t bytes) { position_ += static_cast<std::uint64_t>(bytes); }
  void rewind() { seek(0); }

  // Closes and deletes the file.
  void remove();

 private:
  WorkFile(platform::File file, std::filesystem::path path)
      : file_(std::move(file)), path_(std::move(path)) {}

  platform::File file_;
  std::filesystem::path path_;
  std::uint64_t position_ = 0;
};

}  // namespace quorvan::display
