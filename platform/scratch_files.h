// The scratch files of the run: deleted when their unit is closed and at
// every stop, left behind when the run ends by an error or by Ctrl-C.
#pragma once

#include <filesystem>

namespace quorvan::platform {

void register_scratch(const std::filesystem::path& path);
// Deletes one scratch file and forgets it.
void delete_scratch(const std::filesystem::path& path);
// Deletes every scratch file still registered.
void delete_scratch_files();

}  // namespace quorvan::platform
