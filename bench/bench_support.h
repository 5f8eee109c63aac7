// What the benchmarks share: a scratch directory with the screen's files, the
// screen maps of the 96 bundled stations drawn on an off-screen raster, and a
// way to fail that the program's exit status shows.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "display/display.h"
#include "platform/raster_screen.h"
#include "tests/support/off_screen.h"

namespace quorvan::bench {

// Skips the rest of the benchmark and makes the program end with status 1.
void fail(benchmark::State& state, const std::string& why);

// A fresh directory holding the screen's station list and mask and
// `other_files` empty files beside them, current for the life of the object.
class Scratch {
 public:
  explicit Scratch(int other_files = 0);
  ~Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::filesystem::path old_;
};

using testing::OffScreen;
using testing::QuietConsole;

// The 96 stations of station.lst, valued by the calibration means of the
// annual precipitation set, mapped as a session maps them: the station-value
// map first, then the contour map with the proposed interval and mid-point.
// The station list and mask must be in the current directory.
class BundledMaps {
 public:
  BundledMaps();

  // False when the map fails.
  bool station_map();
  bool contour_map();

  const platform::Raster& raster() const { return screen_.raster(); }

 private:
  OffScreen screen_;
  QuietConsole console_;
  display::Display display_{screen_, console_};
  StationIds ids_{};
  StationVector values_{};
  std::int16_t count_ = 0;
  float CINT_ = 0.0f;
  float XMID_ = 0.0f;
};

}  // namespace quorvan::bench
