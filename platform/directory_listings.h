// Which entry of a directory has a name apart from case. Listing a directory
// takes time in proportion to its size, so a listing is kept and kept
// current by the kernel's reports (inotify) of every entry created, deleted
// or renamed there, by this process or any other. A directory whose changes
// the kernel may not all report (a network file system, say) is listed
// anew every time.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvan::platform {

// The entry of `dir` (the current directory when empty) whose name equals
// `name` apart from the case of ASCII letters; of several, the first in byte
// order, so that the choice does not depend on the order of the listing.
// Nothing when there is none or the directory cannot be read.
std::optional<std::string> entry_ignoring_case(const std::filesystem::path& dir,
                                               std::string_view name);

}  // namespace quorvan::platform
