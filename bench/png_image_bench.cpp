// One screen written as a PNG file, the station-value and the contour
// screen map of the 96 bundled stations, in each packing: the time of one
// file and its size in bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "bench/bench_support.h"
#include "platform/png_image.h"

namespace {

using namespace quorvan::bench;
using quorvan::platform::PngPacking;

enum class Shown { station_map, contour_map };

void BM_ScreenPng(benchmark::State& state, Shown shown, PngPacking packing) {
  const Scratch scratch;
  BundledMaps maps;
  if (!maps.station_map()) return fail(state, "the station-value map failed");
  if (shown == Shown::contour_map && !maps.contour_map())
    return fail(state, "the contour map failed");
  // A new file each time, as a session writes them, removed untimed: a
  // file rewritten in place would time the file system's handling of a
  // truncated file, and thousands kept its write-back to the disk.
  std::uintmax_t bytes = 0;
  std::string error;
  for (auto _ : state) {
    const std::filesystem::path file =
        scratch.path() / ("screen-" + std::to_string(state.iterations()) + ".png");
    if (!quorvan::platform::write_png(file, maps.raster(), error, packing))
      return fail(state, error);
    state.PauseTiming();
    bytes = std::filesystem::file_size(file);
    std::filesystem::remove(file);
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

// Named BM_ScreenPng/<screen>/<packing>: the libraries' defaults first, the
// packing that screens use last.
const bool registered = [] {
  const std::pair<Shown, const char*> screens[] = {{Shown::station_map, "station_map"},
                                                   {Shown::contour_map, "contour_map"}};
  const std::pair<PngPacking, const char*> packings[] = {
      {PngPacking::library_default, "library_default"},
      {PngPacking::fast_deflate, "fast_deflate"},
      {PngPacking::run_length_up, "run_length_up"},
      {PngPacking::run_length, "run_length"}};
  for (const auto& [shown, screen_name] : screens) {
    for (const auto& [packing, packing_name] : packings) {
      const std::string name = std::string("BM_ScreenPng/") + screen_name + "/" + packing_name;
      benchmark::RegisterBenchmark(name.c_str(), BM_ScreenPng, shown, packing)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
  }
  return true;
}();

}  // namespace
