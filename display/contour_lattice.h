// The contour field: node values on a 17 x 15 lattice by inverse-distance
// weighting, then every pixel by linear interpolation along the lattice
// rows and down each column, through the two work files so that at most one
// row or one column of the field is in memory.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "display/work_file.h"
#include "platform/screen.h"

namespace quorvan::display {

inline constexpr int lattice_columns = 17;
inline constexpr int lattice_rows = 15;
inline constexpr int lattice_dx = 40;
inline constexpr int lattice_dy = 25;

// Pixel column of lattice column i (0..16) and row of lattice row j (0..14):
// the last node sits on the screen edge.
constexpr int lattice_x(int i, int W) { return i < lattice_columns - 1 ? i * lattice_dx : W - 1; }
constexpr int lattice_y(int j, int H) { return j < lattice_rows - 1 ? j * lattice_dy : H - 1; }

struct FieldStation {
  std::int16_t x = 0;
  std::int16_t y = 0;
  float value = 0.0f;
};

// Squared distance of a station already picked, so it is not picked again.
inline constexpr float picked_distance = 3.4e38f;

// The weighted mean of the `nnear` nearest stations at node (X, Y), each
// weighed by 1 / distance with a distance below 1 counting as 1; picks
// beyond the station count fall again on the lowest-numbered station with
// a negligible weight. 0 when no station weighs the node.
float node_value(std::span<const FieldStation> stations, int nnear, int X, int Y);

// Phase 1: appends the 255 node values, lattice row by row from the top.
// `rowdist` and `dist` are work arrays of one real per station.
bool write_node_values(WorkFile& nodes, std::span<const FieldStation> stations, int nnear,
                       int W, int H, std::span<float> rowdist, std::span<float> dist);

// Between each pair of neighbouring nodes a < b of the line (at most 17
// nodes, ascending), fills line[a+1 .. b-1] by repeated addition of
// (line[b] - line[a]) / (b - a), each sum rounded to 32 bits.
void fill_between(std::span<float> line, std::span<const int> nodes);

// `coarse` holds the 17 node values of one lattice row on their way.
bool readcoarserow(WorkFile& nodes, std::span<float> row, std::span<float> coarse);
bool writerow(WorkFile& rows, std::span<const float> row);
// A strip of consecutive columns of each of the 15 lattice rows, so that
// the columns of the field are read a strip at a time rather than one real
// per read. With one column of the field beside them they hold no more
// reals than one row.
struct RowStrips {
  static constexpr int columns = (platform::screen_width - platform::screen_height) / lattice_rows;
  std::array<float, static_cast<std::size_t>(lattice_rows * columns)> values{};
  int first = 0;  // the strip's first column
  int count = 0;  // columns held
};
bool readcoarsecol(WorkFile& rows, int x, std::span<float> column, int W, RowStrips& strips);
bool writecol(WorkFile& columns, std::span<const float> column);

// Phase 2: the 15 lattice rows, each to all W columns of `row`, from
// `nodes` to `rows`. Phase 3: every column of the field, each in `column`,
// from `rows` to `columns`. Both start from the current positions.
bool fill_rows(WorkFile& nodes, WorkFile& rows, std::span<float> row, std::span<float> coarse);
bool fill_columns(WorkFile& rows, WorkFile& columns, int W, std::span<float> column);

// The class offset 7 - XMID / CINT, rounded to 32 bits.
float class_offset(float CINT, float XMID);
// The contour class 1..12 of a field value; with a contour interval of 0
// every value falls in the middle class 7.
int contour_class(float value, float CINT, float offset);

}  // namespace quorvan::display
