// One contour screen map of the 96 bundled stations on an off-screen raster,
// beside plain stdio writing and reading the same work files in the same
// order with no computation: the floor that the map's file traffic sets.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "display/display.h"
#include "platform/raster_screen.h"

namespace {

namespace fs = std::filesystem;
using namespace quorvan;

bool failed = false;

void fail(benchmark::State& state, const std::string& why) {
  failed = true;
  state.SkipWithError(why.c_str());
}

// A raster whose key wait ends at once and writes nothing.
class OffScreen final : public platform::RasterScreen {
 public:
  OffScreen() : RasterScreen(platform::Adapter::vga) {}
  void wait_key() override {}
};

class QuietConsole final : public display::StatusConsole {
 public:
  void write_first_line(std::string_view) override {}
  void write_line(std::string_view) override {}
  void write_gap() override {}
  void wait_enter() override {}
};

// A scratch directory holding the screen's station list and mask, current
// for the life of the object.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "quorvan-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    const fs::path data = fs::path(QUORVAN_SOURCE_DIR) / "data";
    for (const char* name : {"station.lst", "statmask.bmp"})
      fs::copy_file(data / name, dir_ / name);
    old_ = fs::current_path();
    fs::current_path(dir_);
  }
  ~Scratch() {
    fs::current_path(old_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

 private:
  fs::path dir_;
  fs::path old_;
};

// The 96 stations of station.lst in its order, valued by the calibration
// means of the annual precipitation set.
struct Stations {
  StationIds ids{};
  StationVector values{};
  int count = 0;
};

Stations bundled_stations() {
  Stations s;
  const fs::path data = fs::path(QUORVAN_SOURCE_DIR) / "data";
  std::ifstream list(data / "station.lst");
  std::string line;
  while (s.count < NROWC && std::getline(list, line))
    s.ids[s.count++] = StationId(line.substr(0, 9));
  std::ifstream means(data / "RANMD.DAT");
  for (int k = 0; k < s.count; ++k) means >> s.values[k];
  return s;
}

void BM_ContourScreenMap(benchmark::State& state) {
  const Scratch scratch;
  const Stations st = bundled_stations();
  if (st.count != NROWC) return fail(state, "station.lst does not hold 96 stations");
  OffScreen screen;
  QuietConsole console;
  display::Display display(screen, console);
  const std::vector<display::MarkPair> marks(NROWC, display::MarkPair("* "));
  const auto n = static_cast<std::int16_t>(st.count);
  if (display.scrplot(n, st.ids, st.values, "STATION VALUES", "", marks, 5.1f) != 0)
    return fail(state, "the station-value map failed");
  float low = 0.0f;
  float high = 0.0f;
  display::minmax(n, st.values, low, high);
  const float CINT = (high - low) / 12.0f;
  const float XMID = (high + low) / 2.0f;
  for (auto _ : state) {
    if (display.scrcont(n, 4, st.values, "CONTOURS", "", CINT, XMID, 5.1f) != 0)
      return fail(state, "the contour map failed");
  }
  benchmark::DoNotOptimize(screen.raster());
}
BENCHMARK(BM_ContourScreenMap)->Unit(benchmark::kMillisecond)->UseRealTime();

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

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return failed ? 1 : 0;
}
