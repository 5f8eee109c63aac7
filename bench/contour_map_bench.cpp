// One contour screen map of the 96 bundled stations on an off-screen raster,
// in a directory of its own and in one holding 5,000 other files (each work
// file's name is matched without regard to case), beside plain stdio writing
// and reading the same work files in the same order with no computation:
// the floor that the map's file traffic sets.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/bench_support.h"

namespace {

using namespace quorvan::bench;

void BM_ContourScreenMap(benchmark::State& state) {
  const Scratch scratch(static_cast<int>(state.range(0)));
  BundledMaps maps;
  if (!maps.station_map()) return fail(state, "the station-value map failed");
  for (auto _ : state) {
    if (!maps.contour_map()) return fail(state, "the contour map failed");
  }
  benchmark::DoNotOptimize(maps.raster());
}
BENCHMARK(BM_ContourScreenMap)
    ->ArgName("other_files")
    ->Arg(0)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

bool put(std::FILE* f, const std::vector<char>& piece, int times) {
  for (int i = 0; i < times; ++i)
    if (std::fwrite(piece.data(), 1, piece.size(), f) != piece.size()) return false;
  return true;
}

bool get(std::FILE* f, std::vector<char>& piece, int times) {
  for (int i = 0; i < times; ++i)
    if (std::fread(piece.data(), 1, piece.size(), f) != piece.size()) return false;
  return true;
}

// The work files' life in the contour map: 255 nodes into contour.pt1, 15
// rows of 640 into contour.pt2, contour.pt1 deleted and made anew with 640
// columns of 350, contour.pt2 deleted, the columns read back, contour.pt1
// deleted; each piece the size the map writes.
bool work_file_traffic(std::vector<char>& node, std::vector<char>& row,
                       std::vector<char>& column) {
  std::FILE* pt1 = std::fopen("contour.pt1", "w+b");
  if (!pt1 || !put(pt1, node, 255)) return false;
  std::FILE* pt2 = std::fopen("contour.pt2", "w+b");
  if (!pt2) return false;
  std::rewind(pt1);
  std::rewind(pt2);
  std::vector<char> coarse(17 * 4);
  if (!get(pt1, coarse, 15) || !put(pt2, row, 15)) return false;
  std::fclose(pt1);
  std::remove("contour.pt1");
  pt1 = std::fopen("contour.pt1", "w+b");
  if (!pt1) return false;
  std::rewind(pt2);
  if (!get(pt2, row, 15) || !put(pt1, column, 640)) return false;
  std::fclose(pt2);
  std::remove("contour.pt2");
  std::rewind(pt1);
  if (!get(pt1, column, 640)) return false;
  std::fclose(pt1);
  std::remove("contour.pt1");
  return true;
}

void BM_StdioWorkFiles(benchmark::State& state) {
  const Scratch scratch;
  std::vector<char> node(4, 1);
  std::vector<char> row(640 * 4, 2);
  std::vector<char> column(350 * 4, 3);
  for (auto _ : state) {
    if (!work_file_traffic(node, row, column)) return fail(state, "a work file failed");
    benchmark::DoNotOptimize(column.data());
  }
}
BENCHMARK(BM_StdioWorkFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
