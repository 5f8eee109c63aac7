/*
 * Fills the station table with the latitude and longitude of each station, searching station.lst
 * for its 9-character id. The table is kept from map to map, and the search is skipped when the
 * first n ids still match it.
 */
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "display/display.h"
#include "display/station_list.h"
#include "platform/files.h"

namespace quorvan::display {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

constexpr std::string_view searching = "Searching for Station Locations. . .";

}  // namespace

Status Display::findstations(std::int16_t n, std::span<const StationId> ids) {
  const std::size_t count = stations_in_use(n);
  auto same_ids = [&] {
    for (std::size_t i = 0; i < count; ++i)
      if (ids[i].sub<9>(0) != state_.stationtab[i].id) return false;
    return true;
  };
  if (state_.table_loaded && same_ids()) return status_shown;

  const platform::HostFile name = platform::find_file("station.lst");
  if (name.found != platform::Found::file) return status_no_locations;
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name.path.c_str(), "rb"));
  if (!file) return status_no_locations;

  put_text(12, 23, progress_entry, searching);
  std::array<char, 100> line{};
  for (std::size_t i = 0; i < count; ++i) {
    StationRecord& record = state_.stationtab[i];
    record.id = ids[i].sub<9>(0);
    // Each search starts at the top, so the list may be in any order and the first line that
    // matches wins.
    std::rewind(file.get());
    bool found = false;
    while (!found && readline(file.get(), line) != -1) {
      const std::string_view text(line.data());
      found = text.size() >= 9 && text.substr(0, 9) == record.id.view();
      if (found) {
        record.latitude = read_number(line_columns(text, 43, 47));
        record.longitude = read_number(line_columns(text, 52, 57));
      }
    }
    // Only the latitude marks a station as not listed; the longitude keeps whatever the record
    // held before. The map still goes ahead.
    if (!found) record.latitude = latitude_missing;
  }
  state_.table_loaded = true;
  put_text(12, 23, erase_entry, std::string(searching.size(), ' '));
  return status_shown;
}

}  // namespace quorvan::display
