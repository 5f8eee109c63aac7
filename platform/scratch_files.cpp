#include "platform/scratch_files.h"

#include <algorithm>
#include <vector>

#include "platform/files.h"

namespace quorvan::platform {

namespace {

namespace fs = std::filesystem;

std::vector<fs::path>& registry() {
  static std::vector<fs::path> paths;
  return paths;
}

// Absolute, so that the file is found whatever the current directory is
// when the run ends.
fs::path key(const fs::path& path) {
  std::error_code ec;
  fs::path p = fs::absolute(path, ec);
  return ec ? path : p.lexically_normal();
}

}  // namespace

void register_scratch(const fs::path& path) {
  auto& paths = registry();
  fs::path k = key(path);
  if (std::find(paths.begin(), paths.end(), k) == paths.end()) paths.push_back(std::move(k));
}

void delete_scratch(const fs::path& path) {
  auto& paths = registry();
  const fs::path k = key(path);
  std::erase(paths, k);
  remove_file(k);
}

void delete_scratch_files() {
  for (const fs::path& p : registry()) remove_file(p);
  registry().clear();
}

}  // namespace quorvan::platform
