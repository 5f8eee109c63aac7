// One screen written as a PNG file, the station-value and the contour
// screen map of the 96 bundled stations, in each packing: the time of one
// file and its size in bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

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
  if (shown == Shown::contour_map && !maps.contour_map()) return fail(state, "the contour map failed");
  // A new file each time, as a session writes them: rewriting one file
  // would time the file system's handling of a truncated file instead.
  std::filesystem::path file;
  std::string error;
  for (auto _ : state) {
    file = scratch.path() / ("screen-" + std::to_string(state.iterations()) + ".png");
    if (!quorvan::platform::write_png(file, maps.raster(), error, packing)) return fail(state, error);
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}

#define SCREEN_PNG(shown, packing)                                                         \
  BENCHMARK_CAPTURE(BM_ScreenPng, shown/packing, Shown::shown, PngPacking::packing) \
      ->Unit(benchmark::kMillisecond)                                                      \
      ->UseRealTime()

SCREEN_PNG(station_map, library_default);
SCREEN_PNG(station_map, fast_deflate);
SCREEN_PNG(station_map, run_length_up);
SCREEN_PNG(station_map, run_length);
SCREEN_PNG(contour_map, library_default);
SCREEN_PNG(contour_map, fast_deflate);
SCREEN_PNG(contour_map, run_length_up);
SCREEN_PNG(contour_map, run_length);

}  // namespace
