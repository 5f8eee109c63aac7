// Fixed capacities and the shared value types of the mapping core and the
// screen display.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "io/fixed_text.h"

namespace quorvan {

inline constexpr int NROWC = 96;    // stations
inline constexpr int MAXYRS = 361;  // reconstructed years
inline constexpr int MAXELEM = 50;  // elements of one map
inline constexpr int MAXYRLIST = 100;  // year-list entries (two per element)

using StationVector = std::array<float, NROWC>;
using StationId = FixedText<10>;
using StationIds = std::array<StationId, NROWC>;
using Mark = FixedText<4>;  // "*   " significant, four zero bytes not
using Marks = std::array<Mark, NROWC>;
using TitleWord = FixedText<10>;

// The reconstruction matrix, stored station by station: the MAXYRS year
// slots of station 1, then those of station 2, and so on.
struct Recon {
  std::array<float, static_cast<std::size_t>(MAXYRS) * NROWC> cells{};
  // row: 1..MAXYRS, station: 1..NROWC
  float& at(int row, int station) {
    return cells[static_cast<std::size_t>(station - 1) * MAXYRS +
                 static_cast<std::size_t>(row - 1)];
  }
  float at(int row, int station) const {
    return cells[static_cast<std::size_t>(station - 1) * MAXYRS +
                 static_cast<std::size_t>(row - 1)];
  }
};

// The station slots that NOSTA stations fill, held to 0..NROWC so that a
// wrong count cannot reach past the station vectors.
constexpr std::size_t stations_in_use(std::int32_t NOSTA) {
  return static_cast<std::size_t>(std::clamp(NOSTA, 0, NROWC));
}

inline Mark significant_mark() { return Mark("*"); }
inline Mark no_mark() { return Mark::filled('\0'); }

}  // namespace quorvan
