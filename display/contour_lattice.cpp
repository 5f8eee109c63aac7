/*
 * Computes the contour field in phases that gridcontour runs in order: node values, full-width
 * lattice rows, then full-height pixel columns. Each phase appends to a work file that the next
 * one reads, and the caller rewinds or replaces the files between phases. Disk traffic is grouped,
 * with node values written a lattice row at a time and columns taken from strips held in memory.
 * The class functions at the end turn finished field values into colour classes.
 */
#include "display/contour_lattice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "display/color_classes.h"
#include "mapper/capacities.h"

namespace quorvan::display {
namespace {

int square(int d) { return d * d; }

// The node value from each station's squared distance to the node; the
// distances of the stations picked are spent.
float weigh_node(std::span<const FieldStation> stations, int nnear, std::span<float> dist) {
  long double sum = 0.0L;
  long double weights = 0.0L;
  // Each pick scans all the stations, so a node costs nnear passes; no sorting is needed, and the
  // order of `stations` stays as the caller gave it.
  for (int pick = 0; pick < nnear && !stations.empty(); ++pick) {
    std::size_t best = 0;
    for (std::size_t k = 1; k < stations.size(); ++k)
      if (dist[k] < dist[best]) best = k;
    const long double d = std::sqrt(static_cast<long double>(dist[best]));
    sum += stations[best].value / d;
    weights += 1.0L / d;
    dist[best] = picked_distance;
  }
  // Both sums are rounded to 32 bits before the quotient is taken, so dividing the long double
  // sums directly could give a different last bit.
  const float s1 = static_cast<float>(sum);
  const float s2 = static_cast<float>(weights);
  if (s2 == 0.0f) return 0.0f;
  return static_cast<float>(static_cast<long double>(s1) / s2);
}

float squared_distance(float rowdist, const FieldStation& s, int X) {
  const float d = rowdist + static_cast<float>(square(s.x - X));
  return d <= 1.0f ? 1.0f : d;
}

}  // namespace

float node_value(std::span<const FieldStation> stations, int nnear, int X, int Y) {
  std::array<float, NROWC> dist{};
  stations = stations.first(std::min(stations.size(), dist.size()));
  for (std::size_t k = 0; k < stations.size(); ++k)
    dist[k] = squared_distance(static_cast<float>(square(stations[k].y - Y)), stations[k], X);
  return weigh_node(stations, nnear, dist);
}

bool write_node_values(WorkFile& nodes, std::span<const FieldStation> stations, int nnear,
                       int W, int H, std::span<float> rowdist, std::span<float> dist) {
  // A lattice row's values go to the file together.
  std::array<float, lattice_columns> values{};
  for (int j = 0; j < lattice_rows; ++j) {
    const int Y = lattice_y(j, H);
    for (std::size_t k = 0; k < stations.size(); ++k)
      rowdist[k] = static_cast<float>(square(stations[k].y - Y));
    for (int i = 0; i < lattice_columns; ++i) {
      const int X = lattice_x(i, W);
      for (std::size_t k = 0; k < stations.size(); ++k)
        dist[k] = squared_distance(rowdist[k], stations[k], X);
      values[i] = weigh_node(stations, nnear, dist);
    }
    // One write carries the 17 values that readcoarserow later takes back in one read, so the two
    // must agree on the row's length and order.
    if (!nodes.write(values)) return false;
  }
  return true;
}

void fill_between(std::span<float> line, std::span<const int> nodes) {
  // The intervals do not depend on each other, so they are stepped side by
  // side: the same additions, without waiting on each sum in turn.
  constexpr std::size_t most = lattice_columns - 1;
  // Without two nodes there is no interval, and the unsigned subtraction below would wrap round
  // for an empty list.
  if (nodes.size() < 2) return;
  std::array<long double, most> slope{};
  std::array<float*, most> at{};
  // The cap keeps `slope` and `at` within their 16 places; nodes past the seventeenth are ignored.
  const std::size_t intervals = std::min(nodes.size(), most + 1) - 1;
  int shortest = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < intervals; ++i) {
    const int a = nodes[i];
    const int b = nodes[i + 1];
    at[i] = &line[static_cast<std::size_t>(a)];
    slope[i] = (static_cast<long double>(line[b]) - line[a]) / (b - a);
    shortest = std::min(shortest, b - a);
  }
  // For a 640-pixel row the nodes are 0, 40, up to 600 and then 639, so the shortest interval is
  // 39. Steps 1 to 38 run across all 16 intervals together, and the loop after this one adds step
  // 39 to the intervals of 40. Node values are read but never written, which is what makes the
  // intervals independent.
  for (int step = 1; step < shortest; ++step)
    for (std::size_t i = 0; i < intervals; ++i)
      at[i][step] = static_cast<float>(at[i][step - 1] + slope[i]);
  // What the longer intervals have left.
  for (std::size_t i = 0; i < intervals; ++i)
    for (int j = std::max(shortest, 1); j < nodes[i + 1] - nodes[i]; ++j)
      at[i][j] = static_cast<float>(at[i][j - 1] + slope[i]);
}

bool readcoarserow(WorkFile& nodes, std::span<float> row, std::span<float> coarse) {
  coarse = coarse.first(lattice_columns);
  if (!nodes.read(coarse)) return false;
  const int W = static_cast<int>(row.size());
  // Only the node pixels are set here; the rest of `row` still holds the previous lattice row
  // until fill_between runs.
  for (int i = 0; i < lattice_columns; ++i) row[lattice_x(i, W)] = coarse[i];
  return true;
}

bool writerow(WorkFile& rows, std::span<const float> row) { return rows.write(row); }

bool readcoarsecol(WorkFile& rows, int x, std::span<float> column, int W, RowStrips& strips) {
  const int H = static_cast<int>(column.size());
  // A new RowStrips has count 0, so the first call always loads. Later calls read the file only
  // when x leaves the strip.
  if (x < strips.first || x >= strips.first + strips.count) {
    strips.first = x;
    // The last strip is cut short at the screen edge, so that a read does not run on into the next
    // lattice row.
    strips.count = std::min(RowStrips::columns, W - x);
    for (int j = 0; j < lattice_rows; ++j) {
      // The position is absolute: with W = 640, lattice row 2 and column 100 lie at 4 * 1380 =
      // byte 5520.
      rows.seek(4u * static_cast<unsigned>(j * W + x));
      if (!rows.read(std::span(strips.values).subspan(j * RowStrips::columns, strips.count)))
        return false;
    }
  }
  for (int j = 0; j < lattice_rows; ++j)
    column[lattice_y(j, H)] = strips.values[j * RowStrips::columns + (x - strips.first)];
  return true;
}

bool writecol(WorkFile& columns, std::span<const float> column) { return columns.write(column); }

bool fill_rows(WorkFile& nodes, WorkFile& rows, std::span<float> row, std::span<float> coarse) {
  const int W = static_cast<int>(row.size());
  std::array<int, lattice_columns> xs{};
  for (int i = 0; i < lattice_columns; ++i) xs[i] = lattice_x(i, W);
  for (int j = 0; j < lattice_rows; ++j) {
    if (!readcoarserow(nodes, row, coarse)) return false;
    fill_between(row, xs);
    if (!writerow(rows, row)) return false;
  }
  return true;
}

bool fill_columns(WorkFile& rows, WorkFile& columns, int W, std::span<float> column) {
  const int H = static_cast<int>(column.size());
  std::array<int, lattice_rows> ys{};
  for (int j = 0; j < lattice_rows; ++j) ys[j] = lattice_y(j, H);
  // The strip lives for one call, so columns of an earlier field cannot be taken for this one's.
  RowStrips strips;
  for (int x = 0; x < W; ++x) {
    if (!readcoarsecol(rows, x, column, W, strips)) return false;
    fill_between(column, ys);
    // Columns are appended from left to right, H reals each, which is the order in which
    // gridcontour reads them back to draw.
    if (!writecol(columns, column)) return false;
  }
  return true;
}

float class_offset(float CINT, float XMID) {
  if (CINT == 0.0f) return 0.0f;
  return static_cast<float>(7.0L - static_cast<long double>(XMID) / CINT);
}

int contour_class(float value, float CINT, float offset) {
  if (CINT == 0.0f) return 7;
  // With interval 5 and offset -1, a value of 52 gives 9.4 and class 9, while 3 gives -0.4 and is
  // held at class 1.
  return clamp_class(static_cast<long double>(value) / CINT + offset);
}

}  // namespace quorvan::display
