// The display's own file names (station.lst, statmask.bmp, .\contour.pt1)
// as paths: a backslash separates directories, and an existing file whose
// name differs only in case is that file.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace quorvan::display {

std::filesystem::path resolve_dos_name(std::string_view name);

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// fopen of the resolved name; empty when it cannot be opened.
inline FilePtr open_dos_file(const std::filesystem::path& path, const char* mode) {
  return FilePtr(std::fopen(path.c_str(), mode));
}

}  // namespace quorvan::display
