#include "display/work_file.h"

#include <array>
#include <bit>
#include <cstdint>
#include <system_error>
#include <vector>


namespace quorvan::display {

std::optional<WorkFile> WorkFile::create(std::string_view name) {
  std::filesystem::path path = resolve_dos_name(name);
  FilePtr file = open_dos_file(path, "w+b");
  if (!file) return std::nullopt;
  return WorkFile(std::move(file), std::move(path));
}

bool WorkFile::write(std::span<const float> values) {
  std::vector<unsigned char> bytes(values.size() * 4);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto bits = std::bit_cast<std::uint32_t>(values[i]);
    for (std::size_t b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<unsigned char>(bits >> (8 * b));
  }
  return std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size();
}

bool WorkFile::read(std::span<float> values) {
  std::vector<unsigned char> bytes(values.size() * 4);
  if (std::fread(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) return false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::uint32_t bits = 0;
    for (std::size_t b = 0; b < 4; ++b) bits |= std::uint32_t{bytes[4 * i + b]} << (8 * b);
    values[i] = std::bit_cast<float>(bits);
  }
  return true;
}

bool WorkFile::seek(long byte) { return std::fseek(file_.get(), byte, SEEK_SET) == 0; }

bool WorkFile::skip(long bytes) { return std::fseek(file_.get(), bytes, SEEK_CUR) == 0; }

bool WorkFile::flush() { return std::fflush(file_.get()) == 0; }

void WorkFile::remove() {
  if (!file_) return;
  file_.reset();
  std::error_code ec;
  std::filesystem::remove(path_, ec);
}

}  // namespace quorvan::display
