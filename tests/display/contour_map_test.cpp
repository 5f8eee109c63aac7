/*
 * Checks the contour map from its arithmetic up to the finished picture. The field is made in
 * stages that pass through work files: values at the lattice nodes, then full rows, then full
 * columns, and each pixel value is turned into one of twelve classes. The first tests run these
 * stages singly against directly computed results. The ContourMap tests run the whole call on a
 * fake screen, after a station-value map has placed the stations, and look at the pixels while the
 * map waits for its key. The last ones make files, memory or the mask fail and check the status
 * and that no work file stays behind.
 */
#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "display/contour_lattice.h"
#include "display/display.h"
#include "display/work_file.h"
#include "display_fakes.h"
#include "platform/work_memory.h"

namespace quorvan::display {
namespace {

using namespace testing;  // the display fakes

constexpr int W = 640;
constexpr int H = 350;

// The inverse-distance mean worked out directly: sort the stations by
// distance (ties by station number), weigh the nearest by 1 / distance.
double expected_node(const std::vector<FieldStation>& stations, int nnear, int X, int Y) {
  std::vector<std::size_t> order(stations.size());
  // Starting in station order matters: the stable sort below keeps that order among equal
  // distances, which is the tie rule.
  std::iota(order.begin(), order.end(), 0);
  auto dist = [&](std::size_t k) {
    const double dx = stations[k].x - X;
    const double dy = stations[k].y - Y;
    // Distances under 1 count as 1, so a station right on the node does not divide by zero and
    // weighs as much as one a pixel away.
    return std::max(1.0, std::sqrt(dx * dx + dy * dy));
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return dist(a) < dist(b); });
  double sum = 0;
  double weights = 0;
  for (int pick = 0; pick < nnear; ++pick) {
    // Picks beyond the station count weigh the first station next to nothing.
    const bool surplus = pick >= static_cast<int>(stations.size());
    const std::size_t k = surplus ? 0 : order[pick];
    // This distance is about 1.8e19, so its weight of about 5e-20 is lost beside a real one. With
    // 3 stations and nnear 6, the last three picks leave the mean as it was.
    const double d = surplus ? std::sqrt(3.4e38) : dist(k);
    sum += stations[k].value / d;
    weights += 1 / d;
  }
  return sum / weights;
}

std::vector<FieldStation> scattered_stations(int n) {
  std::vector<FieldStation> stations;
  unsigned seed = 12345;
  // A fixed seed gives the same stations on every run. The low 8 bits are shifted out because they
  // repeat after short periods in a generator of this kind.
  auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
  for (int k = 0; k < n; ++k) {
    const auto x = static_cast<std::int16_t>(next() % W);
    const auto y = static_cast<std::int16_t>(next() % H);
    // Values run from -10.00 to 9.99 in steps of a hundredth.
    stations.push_back({x, y, static_cast<float>(next() % 2000) / 100.0f - 10.0f});
  }
  return stations;
}

std::vector<float> read_all(WorkFile& file, std::size_t count) {
  std::vector<float> values(count);
  // The writer leaves the file position at the end of its data, so reading must start with a
  // rewind.
  file.rewind();
  EXPECT_TRUE(file.read(values));
  return values;
}

class ContourField : public InTempDir {};

TEST_F(ContourField, NodeValuesAreTheInverseDistanceMeanOfTheNearestStations) {
  struct Case {
    int stations;
    int nnear;
  };
  // Covers more stations than nnear, fewer (3 for 6, 1 for 4) and a single nearest station.
  for (const Case c : {Case{12, 4}, Case{40, 4}, Case{3, 6}, Case{1, 4}, Case{5, 1}}) {
    const auto stations = scattered_stations(c.stations);
    std::optional<WorkFile> nodes = WorkFile::create("nodes");
    ASSERT_TRUE(nodes);
    // Both work arrays need one entry for each station, whatever nnear is.
    std::vector<float> rowdist(stations.size());
    std::vector<float> dist(stations.size());
    ASSERT_TRUE(write_node_values(*nodes, stations, c.nnear, W, H, rowdist, dist));
    // 17 columns by 15 rows are 255 nodes of 4 bytes each.
    EXPECT_EQ(std::filesystem::file_size("nodes"), 1020u);
    const auto values = read_all(*nodes, 255);
    for (int j = 0; j < lattice_rows; ++j) {
      for (int i = 0; i < lattice_columns; ++i) {
        const double want = expected_node(stations, c.nnear, lattice_x(i, W), lattice_y(j, H));
        // The tolerance is relative for values above 1 and absolute below, as the expected value
        // is worked out in double precision and the stored one has 32 bits.
        EXPECT_NEAR(values[j * lattice_columns + i], want, 1e-5 * std::max(1.0, std::fabs(want)))
            << c.stations << " stations, node " << i << "," << j;
      }
    }
  }
}

TEST(NodeValue, EqualDistancesPickTheLowerStationNumberAndCloseStationsWeighOne) {
  struct Case {
    std::vector<FieldStation> stations;
    int nnear;
    float value;
  };
  // The node is at (40, 0). In the first two cases both stations are 10 pixels away, so swapping
  // them swaps the answer. At distances 0 and 2 the weights are 1 and 1/2, giving (0 + 5) / 1.5 =
  // 10/3.
  const std::vector<Case> cases{
      {{{30, 0, 1.0f}, {50, 0, 2.0f}}, 1, 1.0f},
      {{{50, 0, 2.0f}, {30, 0, 1.0f}}, 1, 2.0f},
      {{{40, 0, 0.0f}, {41, 0, 10.0f}}, 2, 5.0f},  // on the node and one pixel off
      {{{40, 0, 0.0f}, {42, 0, 10.0f}}, 2, 10.0f / 3},
      {{{100, 100, 7.5f}}, 4, 7.5f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(node_value(c.stations, c.nnear, 40, 0), c.value);
}

TEST_F(ContourField, RowsAndColumnsAreFilledLinearlyUpToTheScreenEdges) {
  // Nodes laid out so that the full field is 1000 x + y: every interval,
  // the last ones of 39 and 24 pixels too, must land on whole numbers.
  std::optional<WorkFile> nodes = WorkFile::create("nodes");
  std::optional<WorkFile> rows = WorkFile::create("rows");
  std::optional<WorkFile> columns = WorkFile::create("columns");
  ASSERT_TRUE(nodes && rows && columns);
  for (int j = 0; j < lattice_rows; ++j)
    for (int i = 0; i < lattice_columns; ++i) {
      // The largest value is 639349, which a 32-bit real holds exactly, so the checks below can
      // ask for equality.
      const float v = 1000.0f * lattice_x(i, W) + lattice_y(j, H);
      ASSERT_TRUE(nodes->write(std::span(&v, 1)));
    }
  // The same file is written and then read, so its position must go back to the first node.
  nodes->rewind();
  std::vector<float> row(W);
  std::vector<float> coarse(lattice_columns);
  ASSERT_TRUE(fill_rows(*nodes, *rows, row, coarse));
  // 15 rows of 640 values, 4 bytes each. Only the node rows are full at this stage.
  EXPECT_EQ(std::filesystem::file_size("rows"), 38400u);
  const auto row_values = read_all(*rows, 15 * W);
  for (int j = 0; j < lattice_rows; ++j)
    for (int x = 0; x < W; ++x)
      ASSERT_EQ(row_values[j * W + x], 1000.0f * x + lattice_y(j, H)) << x << "," << j;

  // The check above has read the file to its end; the next stage needs it from the start.
  rows->rewind();
  std::vector<float> column(H);
  ASSERT_TRUE(fill_columns(*rows, *columns, W, column));
  // 640 columns of 350 values, 4 bytes each.
  EXPECT_EQ(std::filesystem::file_size("columns"), 896000u);
  const auto field = read_all(*columns, static_cast<std::size_t>(W) * H);
  // The field is stored column by column, so the index is x * H + y, whereas the row file above
  // uses j * W + x.
  for (int x = 0; x < W; ++x)
    for (int y = 0; y < H; ++y) ASSERT_EQ(field[x * H + y], 1000.0f * x + y) << x << "," << y;
}

TEST(FillBetween, EachIntervalIsTheRepeatedAdditionOfItsSlope) {
  // Plain repeated addition, one interval after the other.
  auto one_by_one = [](std::vector<float> line, const std::vector<int>& nodes) {
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
      const int a = nodes[i];
      const int b = nodes[i + 1];
      const long double slope = (static_cast<long double>(line[b]) - line[a]) / (b - a);
      // Each step is rounded to 32 bits before the next, so the rounding adds up along the
      // interval. A direct a + k * slope could differ in the last bits.
      for (int j = a + 1; j < b; ++j) line[j] = static_cast<float>(line[j - 1] + slope);
    }
    return line;
  };
  std::vector<int> across;
  for (int i = 0; i < lattice_columns; ++i) across.push_back(lattice_x(i, W));
  std::vector<int> down;
  for (int j = 0; j < lattice_rows; ++j) down.push_back(lattice_y(j, H));
  // Intervals of one pixel and the shortest one first, too.
  const std::vector<std::vector<int>> node_sets{across, down, {0, 1, 2, 30, 31, 60}, {0, 3, 50}};
  unsigned seed = 99;
  for (const auto& nodes : node_sets) {
    for (int trial = 0; trial < 50; ++trial) {
      // Pixels between nodes start at -1, so one that is not filled shows up as a difference.
      std::vector<float> line(static_cast<std::size_t>(nodes.back() + 1), -1.0f);
      for (const int n : nodes) {
        seed = seed * 1103515245u + 12345u;
        // Node values lie between about -1031 and 1031, and dividing by 97 gives most of them
        // fractions that do not fit 32 bits exactly.
        line[n] = static_cast<float>(static_cast<int>(seed >> 8) % 200000 - 100000) / 97.0f;
      }
      const std::vector<float> want = one_by_one(line, nodes);
      // The results are then compared bit by bit, which is stricter than comparing the numbers: 0
      // and -0 would differ.
      fill_between(line, nodes);
      for (std::size_t j = 0; j < line.size(); ++j)
        ASSERT_EQ(std::bit_cast<std::uint32_t>(line[j]), std::bit_cast<std::uint32_t>(want[j]))
            << "pixel " << j << " of " << line.size();
    }
  }
}

TEST(ContourClass, TwelveClassesAroundTheMidPointWithoutWrapping) {
  struct Case {
    float value;
    float CINT;
    float XMID;
    int cls;
  };
  // The class is the whole part of (value - XMID) / CINT + 7, held to 1..12. For 12 with CINT 2
  // and XMID 10 it is 1 + 7 = 8. A boundary belongs to the class above it: -5 gives 2, -5.01 gives
  // 1. Quotients too large for a real go to the end classes, and an interval of 0 gives class 7
  // for both values tried.
  for (const Case c : {Case{0.0f, 1.0f, 0.0f, 7}, Case{-0.5f, 1.0f, 0.0f, 6},
                       Case{-5.0f, 1.0f, 0.0f, 2}, Case{-5.01f, 1.0f, 0.0f, 1},
                       Case{4.99f, 1.0f, 0.0f, 11}, Case{5.0f, 1.0f, 0.0f, 12},
                       Case{12.0f, 2.0f, 10.0f, 8}, Case{1e30f, 1e-30f, 0.0f, 12},
                       Case{-1e30f, 1e-30f, 0.0f, 1}, Case{3.0f, 0.0f, 1.0f, 7},
                       Case{-3e38f, 0.0f, 0.0f, 7}}) {
    EXPECT_EQ(contour_class(c.value, c.CINT, class_offset(c.CINT, c.XMID)), c.cls)
        << c.value << " " << c.CINT << " " << c.XMID;
  }
}

class ContourMap : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    // A mask of zero bytes leaves the picture as drawn; tests that need another one write over it.
    write_file("statmask.bmp", mask_of(0x00));
  }
  // Places the stations with the station-value map, as every map does first.
  void plot_first(const std::vector<std::pair<std::string, std::string>>& places) {
    std::string lines;
    // Contour calls take their station count from ids, so it must hold just the stations placed
    // here.
    ids.clear();
    for (std::size_t k = 0; k < places.size(); ++k) {
      // Counting from 10 keeps the ids at nine characters for up to 90 stations.
      const std::string id = "CONTOUR" + std::to_string(10 + k);
      ids.emplace_back(id);
      lines += station_line(id, places[k].first, places[k].second);
    }
    write_file("station.lst", lines);
    const std::vector<MarkPair> marks(NROWC);
    // This map waits for a key of its own, which the key counts in the tests below include.
    ASSERT_EQ(display.scrplot(static_cast<std::int16_t>(ids.size()), ids, values, TitleLine(),
                              TitleLine(), marks, 5.1f),
              0);
  }
  Status contour(float CINT, float XMID, std::int16_t nnear = 4) {
    return display.scrcont(static_cast<std::int16_t>(ids.size()), nnear, values, TitleLine("T1"),
                           TitleLine("T2"), CINT, XMID, 5.1f);
  }
  // Reads the pixel places that the station-value map left in the table, so it is of use only
  // after plot_first.
  std::vector<FieldStation> field_stations() const {
    std::vector<FieldStation> stations;
    for (std::size_t k = 0; k < ids.size(); ++k) {
      const StationRecord& r = display.state().stationtab[k];
      stations.push_back({r.x, r.y, values[k]});
    }
    return stations;
  }

  FakeScreen screen;
  FakeConsole console;
  Display display{screen, console};
  std::vector<StationId> ids;
  StationVector values{};
};

TEST_F(ContourMap, SingleStationGivesOneClassOverTheWholeField) {
  values[0] = 3.5f;
  plot_first({{"40.0", "100.0"}});
  const StationRecord st = display.state().stationtab[0];
  // Runs during the key wait, while the picture is still on the screen. It is set after plot_first
  // so that it sees the contour map and not the station-value map.
  screen.on_key = [&] {
    // Field below the titles, left of the legend, above the bottom text row.
    const int area = 570 * (336 - 28);
    // 3.5 with an interval of 1 about 0 gives 10.5, so class 10, drawn in colour 11. The 25 pixels
    // taken off are the 5 x 5 station marker.
    EXPECT_EQ(screen.count(11, 0, 28, 569, 335), area - 25);
    // The marker in the partner colour of class 10 (colour 11).
    EXPECT_EQ(screen.count(3, st.x - 2, st.y - 2, st.x + 2, st.y + 2), 25);
    // A 9 x 9 square in the bottom text row, left of the footnote text, which starts at column 55,
    // or x = 54 x 8 = 432.
    EXPECT_EQ(screen.count(11, 419, 338, 427, 346), 81);
  };
  ASSERT_EQ(contour(1.0f, 0.0f), 0);
  EXPECT_EQ(screen.keys, 2);
  EXPECT_EQ(screen.mode(), 3);
  const auto footnote = screen.texts_at(25, 55);
  ASSERT_FALSE(footnote.empty());
  EXPECT_EQ(footnote.back().text, "Station location");
  EXPECT_EQ(screen.texts_at(1, 35).back().text, TitleLine("T1").str());
  // Rows 12 and 24 hold the open ends of the scale; the 11 rows between them label the boundaries
  // of the 12 classes.
  EXPECT_EQ(screen.texts_at(12, 75).back().text, "  <  ");
  EXPECT_EQ(screen.texts_at(24, 75).back().text, "  >  ");
}

TEST_F(ContourMap, PixelsOnTheNodesTakeTheClassOfTheirNodeValue) {
  values[0] = -4.0f;
  values[1] = 9.0f;
  values[2] = 2.0f;
  values[3] = 6.5f;
  plot_first({{"47.3", "121.1"}, {"31.2", "81.7"}, {"36.6", "98.3"}, {"44.1", "71.9"}});
  const auto stations = field_stations();
  const float CINT = 1.1f;
  const float XMID = 2.3f;
  int checked = 0;
  screen.on_key = [&] {
    for (int j = 0; j < lattice_rows; ++j)
      for (int i = 0; i < lattice_columns; ++i) {
        const int X = lattice_x(i, W);
        const int Y = lattice_y(j, H);
        if (Y < 28 || Y >= 336 || X >= 570) continue;  // under text or the legend
        // The station markers are 5 x 5 squares drawn over the field, so a node within 2 pixels of
        // a station shows the marker and not its class.
        const bool marker = std::any_of(stations.begin(), stations.end(), [&](auto& s) {
          return std::abs(s.x - X) <= 2 && std::abs(s.y - Y) <= 2;
        });
        if (marker) continue;
        const int cls = contour_class(node_value(stations, 4, X, Y), CINT, class_offset(CINT, XMID));
        EXPECT_EQ(screen.get_pixel(X, Y), default_classcolor[cls]) << X << "," << Y;
        ++checked;
      }
  };
  ASSERT_EQ(contour(CINT, XMID), 0);
  // Guards against a callback that did not run or skipped too much. 15 columns by 12 rows, 180
  // nodes, lie in the open part of the field, and four markers can hide at most four of them.
  EXPECT_GT(checked, 150);
}

TEST_F(ContourMap, WorkFilesExistOnlyDuringTheCallAndOldOnesAreOverwritten) {
  values[0] = 1.0f;
  values[1] = 2.0f;
  plot_first({{"40.0", "100.0"}, {"30.0", "90.0"}});
  write_file("CONTOUR.PT1", "old contents");
  write_file("contour.pt2", "old contents");
  // The work files in the directory, with their sizes.
  auto work_files = [] {
    std::vector<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator("."))
      if (e.path().extension() != ".lst" && e.path().extension() != ".bmp")
        found.push_back(e.path().filename().string() + "=" +
                        std::to_string(std::filesystem::file_size(e.path())));
    // A directory is listed in no fixed order; sorted, the names can be compared.
    std::sort(found.begin(), found.end());
    return found;
  };
  std::vector<std::vector<std::string>> seen;
  screen.on_text = [&](const TextCall& t) {
    // The message is written once to show it and once more to erase it, so the files are listed at
    // two moments of the call.
    if (t.text == "Generating screen display contour map. . .") seen.push_back(work_files());
  };
  ASSERT_EQ(contour(1.0f, 0.0f), 0);
  // Shown with .\contour.pt1 just created (over the file of another case)
  // and the old .\contour.pt2 not yet touched; erased once the field lies in
  // a new .\contour.pt1 column by column and .\contour.pt2 is gone.
  const std::vector<std::vector<std::string>> expected{{"CONTOUR.PT1=0", "contour.pt2=12"},
                                                       {"contour.pt1=896000"}};
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(work_files().empty());
}

TEST_F(ContourMap, ZeroIntervalPutsEveryPixelInOneClassWithPlainLabels) {
  values[0] = -3.0f;
  values[1] = 8.0f;
  plot_first({{"40.0", "100.0"}, {"30.0", "90.0"}});
  screen.on_key = [&] {
    const int area = 570 * (336 - 28);
    // An interval of 0 gives class 7 everywhere, drawn in colour 7, except under the two 5 x 5
    // markers.
    EXPECT_EQ(screen.count(7, 0, 28, 569, 335), area - 2 * 25);
  };
  ASSERT_EQ(contour(0.0f, 2.5f), 0);
  for (int row = 13; row <= 23; ++row) {
    const std::string label = screen.texts_at(row, 75).back().text;
    // Each boundary is XMID plus a multiple of 0, so the 11 labels are alike.
    EXPECT_EQ(label, "  2.5") << row;
  }
}

TEST_F(ContourMap, MaskIsLaidOverTheFieldAndTheMarkers) {
  values[0] = 3.5f;
  plot_first({{"40.0", "100.0"}});
  // Written after plot_first, so the station-value map still used the empty mask; the contour call
  // reads the file anew.
  write_file("statmask.bmp", mask_of(0xFF));
  // Every pixel of the field must have colour 15, the marker's 25 included.
  screen.on_key = [&] { EXPECT_EQ(screen.count(15, 0, 28, 569, 335), 570 * (336 - 28)); };
  ASSERT_EQ(contour(1.0f, 0.0f), 0);
}

TEST_F(ContourMap, FailedWorkFileWriteGivesMinus3AndCleansUp) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  values[0] = 1.0f;
  plot_first({{"40.0", "100.0"}});
  for (const char* full : {"contour.pt1", "contour.pt2"}) {
    // A work file that lands on a full disk.
    std::filesystem::create_symlink("/dev/full", full);
    // Wipes the picture of the call before, so that the count at the end speaks of this call
    // alone.
    screen.fill(0);
    const int restores = screen.restores;
    EXPECT_EQ(contour(1.0f, 0.0f), -3) << full;
    // symlink_status looks at the link itself; a plain check would follow it to the device, which
    // still exists.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status("contour.pt1"))) << full;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status("contour.pt2"))) << full;
    EXPECT_EQ(screen.restores, restores + 1);
    // Nothing of the field was drawn.
    EXPECT_EQ(screen.count(0) + screen.count(9), W * H) << full;
  }
}

TEST_F(ContourMap, WorkMemoryThatCannotBeHadGivesMinus4AndLeavesNoWorkFile) {
  values[0] = 1.0f;
  plot_first({{"40.0", "100.0"}});
  // The two station arrays, the row, the coarse row and the column, in turn.
  for (int granted = 0; granted <= 5; ++granted) {
    // Lives for one turn of the loop, so each turn counts its allocations afresh. With 0 granted
    // the first array fails, with 4 the fifth, and with 5 the call succeeds.
    const platform::WorkMemoryShortage shortage(granted);
    const int keys = screen.keys;
    EXPECT_EQ(contour(1.0f, 0.0f), granted < 5 ? -4 : 0) << granted;
    EXPECT_FALSE(exists("contour.pt1")) << granted;
    EXPECT_FALSE(exists("contour.pt2")) << granted;
    // A call that fails shows no map and so waits for no key.
    EXPECT_EQ(screen.keys, keys + (granted < 5 ? 0 : 1));
    EXPECT_EQ(screen.mode(), 3);
  }
}

TEST_F(ContourMap, FailuresBeforeAndAfterTheField) {
  // No station-value map has read station.lst yet.
  EXPECT_EQ(contour(1.0f, 0.0f), -6);
  EXPECT_FALSE(exists("contour.pt1"));
  // The text mode is restored even though the call fails before any field is made.
  EXPECT_EQ(screen.restores, 1);

  values[0] = 1.0f;
  plot_first({{"40.0", "100.0"}});
  std::filesystem::remove("statmask.bmp");
  EXPECT_EQ(contour(1.0f, 0.0f), -3);
  EXPECT_FALSE(exists("contour.pt1"));
  EXPECT_FALSE(exists("contour.pt2"));

  // This mask can be opened but not displayed, so the status is -5, where the missing file above
  // gave -3.
  write_file("statmask.bmp", mask_of(0xAA));
  EXPECT_EQ(contour(1.0f, 0.0f), -5);
  EXPECT_EQ(screen.keys, 1);  // only the station-value map's
  EXPECT_EQ(screen.mode(), 3);
}

}  // namespace
}  // namespace quorvan::display
