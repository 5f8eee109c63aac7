/*
 * Stores floats in a temporary file at a position the object keeps itself. write and read convert
 * between floats and four bytes each, low byte first, whatever the byte order of the machine. They
 * move the position on only after success, so a failed call can be repeated from the same place.
 */
#include "display/work_file.h"

#include <bit>
#include <string>

namespace quorvan::display {

std::optional<WorkFile> WorkFile::create(std::string_view name) {
  std::filesystem::path path = platform::find_file(name).path;
  std::optional<platform::File> file = platform::File::open(path, platform::OpenMode::create_empty);
  if (!file) return std::nullopt;
  return WorkFile(std::move(*file), std::move(path));
}

bool WorkFile::write(std::span<const float> values) {
  std::string bytes(values.size() * 4, '\0');
  for (std::size_t i = 0; i < values.size(); ++i) {
    // 1.0 has the bits 0x3F800000 and is stored as 00 00 80 3F.
    const auto bits = std::bit_cast<std::uint32_t>(values[i]);
    for (std::size_t b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<char>(bits >> (8 * b));
  }
  if (!file_.write_at(position_, bytes)) return false;
  position_ += bytes.size();
  return true;
}

bool WorkFile::read(std::span<float> values) {
  std::string bytes(values.size() * 4, '\0');
  const std::optional<std::size_t> got = file_.read_at(position_, bytes);
  // A short read counts as a failure and leaves the caller's values untouched.
  if (!got || *got != bytes.size()) return false;
  position_ += bytes.size();
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::uint32_t bits = 0;
    for (std::size_t b = 0; b < 4; ++b)
      bits |= std::uint32_t{static_cast<unsigned char>(bytes[4 * i + b])} << (8 * b);
    values[i] = std::bit_cast<float>(bits);
  }
  return true;
}

void WorkFile::remove() {
  // The destructor calls this too, so a second call on a closed file must do nothing.
  if (!file_.is_open()) return;
  // Closed first, since some systems refuse to delete an open file.
  file_.close();
  platform::remove_file(path_);
}

}  // namespace quorvan::display
