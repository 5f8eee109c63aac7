/*
 * Builds a contour field from scattered stations and sorts its values into colour classes. Node
 * values are weighted means of near stations, written lattice row by row; fill_rows widens each
 * lattice row to the full width, and fill_columns then interpolates down every pixel column. The
 * phases pass their results on through work files, so each file must be back at its start before
 * the next phase reads it in order. A failed read or write ends a phase at once with false.
 */
#include "display/contour_field.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "display/color_classes.h"
#include "mapper/capacities.h"

namespace quorvan::display {
namespace {

int square(int d) { return d * d; }

// The node value from each station's squared distance to the node; the
// distances of the stations picked are spent.
float weigh_node(std::span<const FieldStation> stations, int nnear, std::span<float> dist) {
  // Two stations at distances 3 and 6 with values 10 and 40 give sum 10 and weights 0.5, so the
  // node is 20.
  long double sum = 0.0L;
  long double weights = 0.0L;
  for (int pick = 0; pick < nnear && !stations.empty(); ++pick) {
    std::size_t best = 0;
    // The strict comparison leaves a tie with the lower-numbered station.
    for (std::size_t k = 1; k < stations.size(); ++k)
      if (dist[k] < dist[best]) best = k;
    const long double d = std::sqrt(static_cast<long double>(dist[best]));
    sum += stations[best].value / d;
    weights += 1.0L / d;
    dist[best] = picked_distance;
  }
  const float s1 = static_cast<float>(sum);
  const float s2 = static_cast<float>(weights);
  // The weights are zero when nothing was picked, and this keeps the division below from running.
  if (s2 == 0.0f) return 0.0f;
  return static_cast<float>(static_cast<long double>(s1) / s2);
}

float squared_distance(float rowdist, const FieldStation& s, int X) {
  const float d = rowdist + static_cast<float>(square(s.x - X));
  // The floor of 1 also keeps a station lying on the node from causing a division by zero.
  return d <= 1.0f ? 1.0f : d;
}

}  // namespace

float node_value(std::span<const FieldStation> stations, int nnear, int X, int Y) {
  std::array<float, NROWC> dist{};
  // The local distance array has NROWC places, so stations beyond that are left out.
  stations = stations.first(std::min(stations.size(), dist.size()));
  for (std::size_t k = 0; k < stations.size(); ++k)
    dist[k] = squared_distance(static_cast<float>(square(stations[k].y - Y)), stations[k], X);
  return weigh_node(stations, nnear, dist);
}

bool write_node_values(WorkFile& nodes, std::span<const FieldStation> stations, int nnear,
                       int W, int H, std::span<float> rowdist, std::span<float> dist) {
  for (int j = 0; j < lattice_rows; ++j) {
    const int Y = lattice_y(j, H);
    // The vertical part is the same for every node of the lattice row and is worked out once;
    // `dist` is refilled per node because weigh_node overwrites the picked entries.
    for (std::size_t k = 0; k < stations.size(); ++k)
      rowdist[k] = static_cast<float>(square(stations[k].y - Y));
    for (int i = 0; i < lattice_columns; ++i) {
      const int X = lattice_x(i, W);
      for (std::size_t k = 0; k < stations.size(); ++k)
        dist[k] = squared_distance(rowdist[k], stations[k], X);
      const float v = weigh_node(stations, nnear, dist);
      if (!nodes.write(std::span(&v, 1))) return false;
    }
  }
  return true;
}

void fill_between(std::span<float> line, int a, int b) {
  const long double slope = (static_cast<long double>(line[b]) - line[a]) / (b - a);
  // Each step starts from the rounded value before it, so computing line[a] + k * slope directly
  // could differ in the last bits. Both nodes keep their values, and a must be below b.
  for (int j = a + 1; j < b; ++j) line[j] = static_cast<float>(line[j - 1] + slope);
}

bool readcoarserow(WorkFile& nodes, std::span<float> row, std::span<float> coarse) {
  coarse = coarse.first(lattice_columns);
  if (!nodes.read(coarse)) return false;
  const int W = static_cast<int>(row.size());
  for (int i = 0; i < lattice_columns; ++i) row[lattice_x(i, W)] = coarse[i];
  return true;
}

bool writerow(WorkFile& rows, std::span<const float> row) { return rows.write(row); }

bool readcoarsecol(WorkFile& rows, int x, std::span<float> column, int W) {
  const int H = static_cast<int>(column.size());
  // Reals take 4 bytes. With W = 640 and x = 3, the first read starts at byte 12 and ends at 16;
  // skipping 2556 leads to byte 2572, which is column 3 of the next row.
  rows.seek(4u * static_cast<unsigned>(x));
  if (!rows.read(column.first(1))) return false;
  for (int j = 1; j < lattice_rows; ++j) {
    // After one value, the same column of the next row lies W - 1 values on.
    rows.skip(4 * (W - 1));
    if (!rows.read(column.subspan(static_cast<std::size_t>(lattice_y(j, H)), 1))) return false;
  }
  return true;
}

bool writecol(WorkFile& columns, std::span<const float> column) { return columns.write(column); }

bool fill_rows(WorkFile& nodes, WorkFile& rows, std::span<float> row, std::span<float> coarse) {
  const int W = static_cast<int>(row.size());
  for (int j = 0; j < lattice_rows; ++j) {
    if (!readcoarserow(nodes, row, coarse)) return false;
    for (int i = 0; i + 1 < lattice_columns; ++i)
      fill_between(row, lattice_x(i, W), lattice_x(i + 1, W));
    if (!writerow(rows, row)) return false;
  }
  return true;
}

bool fill_columns(WorkFile& rows, WorkFile& columns, int W, std::span<float> column) {
  const int H = static_cast<int>(column.size());
  for (int x = 0; x < W; ++x) {
    if (!readcoarsecol(rows, x, column, W)) return false;
    // Only the node rows of `column` are fresh from the file; the reals between them belong to the
    // previous column until this loop overwrites them.
    for (int j = 0; j + 1 < lattice_rows; ++j)
      fill_between(column, lattice_y(j, H), lattice_y(j + 1, H));
    if (!writecol(columns, column)) return false;
  }
  return true;
}

float class_offset(float CINT, float XMID) {
  if (CINT == 0.0f) return 0.0f;
  // The offset puts XMID at quotient 7, the lower edge of class 7. Interval 5 and mid-point 40
  // give -1, so 40 to just under 45 is class 7 and 45 starts class 8.
  return static_cast<float>(7.0L - static_cast<long double>(XMID) / CINT);
}

int contour_class(float value, float CINT, float offset) {
  if (CINT == 0.0f) return 7;
  return clamp_class(static_cast<long double>(value) / CINT + offset);
}

}  // namespace quorvan::display
