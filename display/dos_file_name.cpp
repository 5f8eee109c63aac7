/*
 * Finds the existing file meant by a DOS-style name: backslashes become slashes, an exact match
 * wins, and otherwise the directory is searched for the name in another letter case. Only the last
 * component is matched this way; the directory part must be spelled as on disk.
 */
#include "display/dos_file_name.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace quorvan::display {
namespace {

bool same_ignoring_case(std::string_view a, std::string_view b) {
  // The four-iterator form also compares lengths, so a mere prefix does not match.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::filesystem::path resolve_dos_name(std::string_view name) {
  std::string unix_name(name);
  std::replace(unix_name.begin(), unix_name.end(), '\\', '/');
  const std::filesystem::path typed(unix_name);
  std::error_code ec;
  if (std::filesystem::exists(typed, ec)) return typed;

  const std::filesystem::path dir =
      typed.has_parent_path() ? typed.parent_path() : std::filesystem::path(".");
  const std::string wanted = typed.filename().string();
  // Errors land in ec instead of throwing; an unreadable directory ends the search and the typed
  // name comes back.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (same_ignoring_case(it->path().filename().string(), wanted))
      return typed.has_parent_path() ? dir / it->path().filename() : it->path().filename();
  }
  return typed;
}

}  // namespace quorvan::display
