/*
 * Cuts a fuzz input into parts and numbers, gives it an emptied directory to run in, and aborts
 * the process when a check fails. The scratch directory is made once per process, on first use,
 * and each InScratch empties it and makes it current. Files written and read by bare name
 * therefore land there only while such an object lives. Every failed check ends in fault, which
 * does not return.
 */
#include "tests/fuzz/fuzz_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "io/fixed_text.h"
#include "io/records.h"
#include "io/context.h"
#include "io/units.h"

namespace quorvan::fuzz {

namespace fs = std::filesystem;

namespace {

// Made on the first input.
fs::path make_scratch_directory() {
  std::string pattern = (fs::temp_directory_path() / "quorvan-fuzz-XXXXXX").string();
  // mkdtemp puts the name it chose in place of the X's in this same buffer, so pattern is then the
  // real path.
  if (::mkdtemp(pattern.data()) == nullptr) fault("no scratch directory");
  return pattern;
}

// Declared ahead because the exit handler and this function refer to each other.
const fs::path& scratch_directory();

void remove_scratch_directory() {
  std::error_code ec;
  fs::remove_all(scratch_directory(), ec);
}

const fs::path& scratch_directory() {
  static const fs::path dir = make_scratch_directory();
  // Registered once the path is made, so that it runs before the path goes.
  static const bool removed_at_exit = std::atexit(remove_scratch_directory) == 0;
  (void)removed_at_exit;
  return dir;
}

}  // namespace

// The parts are views into data and must not outlive it. With count 4, the bytes A, separator, B
// give "A", "B" and two empty parts.
std::vector<std::string_view> split(const std::uint8_t* data, std::size_t size,
                                    std::size_t count) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < count) {
    const std::size_t end = rest.find(separator);
    parts.push_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  parts.push_back(rest);
  return parts;
}

std::uint8_t Numbers::byte() {
  return next_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[next_++]) : 0;
}

float Numbers::real() {
  std::uint32_t bits = 0;
  // The lowest byte comes first: 00 00 80 3F gives 1.0.
  for (int i = 0; i < 4; ++i) bits |= std::uint32_t{byte()} << (8 * i);
  return std::bit_cast<float>(bits);
}

// The old directory is held as a descriptor, taken before the change below, so the return needs no
// path.
InScratch::InScratch() : previous_(::open(".", O_RDONLY | O_DIRECTORY)) {
  const fs::path& dir = scratch_directory();
  for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
  fs::current_path(dir);
}

InScratch::~InScratch() {
  if (previous_ >= 0) {
    if (::fchdir(previous_) != 0) fault("cannot go back to the directory");
    ::close(previous_);
  }
}

void put_file(const std::string& name, std::string_view bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

std::string file_bytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool file_exists(const std::string& name) { return fs::exists(name); }

std::string sample_file(const std::string& name) {
  std::string bytes = file_bytes(std::string(QUORVAN_SAMPLE_DIR) + "/" + name);
  // file_bytes gives an empty string for an unreadable file as well as an empty one, so both end
  // here.
  if (bytes.empty()) fault("no sample file " + name);
  return bytes;
}

const StationIds& sample_station_ids() {
  // The station records are the layout's last 96 records.
  static const StationIds ids = [] {
    const std::string layout = sample_file("TAPE71.DAT");
    std::vector<std::string_view> records;
    for (std::size_t at = 0; at < layout.size();) {
      const std::size_t end = layout.find("\r\n", at);
      if (end == std::string::npos) break;
      // The view is cut from layout itself, since layout.substr would leave a view of a destroyed
      // temporary.
      records.push_back(std::string_view(layout).substr(at, end - at));
      at = end + 2;
    }
    StationIds found{};
    if (records.size() < found.size()) fault("sample layout without its station records");
    // With 100 records and 96 ids, the first id comes from records[4].
    for (std::size_t i = 0; i < found.size(); ++i)
      found[i] = StationId(records[records.size() - found.size() + i].substr(0, 10));
    return found;
  }();
  return ids;
}

void fault(std::string_view what) {
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

void close_units() { io::context().units().close_all(); }

void check_records(const std::string& name) {
  const std::string bytes = file_bytes(name);
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t end = bytes.find("\r\n", at);
    // A last record without a line end is measured too, and at then passes the size and ends the
    // loop.
    if (end == std::string::npos) end = bytes.size();
    if (end - at > io::max_record)
      fault(name + ": a record of " + std::to_string(end - at) + " characters");
    at = end + 2;
  }
}

}  // namespace quorvan::fuzz
