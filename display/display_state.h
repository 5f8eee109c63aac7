// What the screen display keeps for the whole run: the screen set-up, the
// station table with each station's place, and the colour table.
#pragma once

#include <array>
#include <cstdint>

#include "display/color_classes.h"
#include "mapper/capacities.h"

namespace quorvan::display {

// Latitude of a station that station.lst does not list.
inline constexpr float latitude_missing = -99999.99f;

struct StationRecord {
  FixedText<9> id = FixedText<9>::filled('\0');
  float latitude = 0.0f;   // degrees north
  float longitude = 0.0f;  // degrees west
  std::int16_t x = 0;      // pixel column, set by each station-value map
  std::int16_t y = 0;      // pixel row
};

struct DisplayState {
  bool screen_ready = false;
  std::int16_t mode = 0;
  std::int16_t W = 0;
  std::int16_t H = 0;
  float xscale = 0.0f;  // pixels per degree of longitude
  float yscale = 0.0f;  // pixels per degree of latitude
  bool table_loaded = false;
  std::array<StationRecord, NROWC> stationtab{};
  std::array<std::int16_t, 15> classcolor = default_classcolor;
};

}  // namespace quorvan::display
