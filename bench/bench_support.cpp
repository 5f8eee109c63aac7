/*
 * Prepares the directory and the station data that the benchmarks draw from, then runs them from
 * main. A benchmark makes its Scratch first, because the maps look for their files in the current
 * directory, while BundledMaps reads its own input from the source tree. A failure skips one
 * benchmark and is remembered in a flag that decides the exit status.
 */
#include "bench/bench_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace quorvan::bench {

namespace fs = std::filesystem;

namespace {

bool failed = false;

const fs::path data = fs::path(QUORVAN_SOURCE_DIR) / "data";

}  // namespace

void fail(benchmark::State& state, const std::string& why) {
  failed = true;
  state.SkipWithError(why.c_str());
}

Scratch::Scratch(int other_files) {
  std::string pattern = (fs::temp_directory_path() / "quorvan-bench-XXXXXX").string();
  // mkdtemp replaces the X's in `pattern` itself, so the string names the new directory
  // afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  dir_ = pattern;
  for (const char* name : {"station.lst", "statmask.bmp"}) fs::copy_file(data / name, dir_ / name);
  for (int i = 0; i < other_files; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "other-%05d.dat", i);
    std::ofstream(dir_ / name);
  }
  old_ = fs::current_path();
  fs::current_path(dir_);
}

Scratch::~Scratch() {
  fs::current_path(old_);
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

BundledMaps::BundledMaps() {
  std::ifstream list(data / "station.lst");
  std::string line;
  while (count_ < NROWC && std::getline(list, line)) ids_[count_++] = StationId(line.substr(0, 9));
  std::ifstream means(data / "RANMD.DAT");
  for (int k = 0; k < count_; ++k) means >> values_[k];
  float low = 0.0f;
  float high = 0.0f;
  display::minmax(count_, values_, low, high);
  // Twelve intervals span the values: 10 to 70 gives interval 5 and mid-point 40.
  CINT_ = (high - low) / 12.0f;
  XMID_ = (high + low) / 2.0f;
}

bool BundledMaps::station_map() {
  if (count_ != NROWC) return false;
  const std::vector<display::MarkPair> marks(NROWC, display::MarkPair("* "));
  return display_.scrplot(count_, ids_, values_, "STATION VALUES", "", marks, 5.1f) == 0;
}

bool BundledMaps::contour_map() {
  return display_.scrcont(count_, 4, values_, "CONTOURS", "", CINT_, XMID_, 5.1f) == 0;
}

}  // namespace quorvan::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return quorvan::bench::failed ? 1 : 0;
}
