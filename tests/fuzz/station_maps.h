// Maps of station values for the printed and the screen maps, chosen by
// bytes of a fuzz input: each the arguments that the output sequence hands
// to both.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "mapper/capacities.h"
#include "mapper/screen_maps.h"
#include "tests/fuzz/fuzz_input.h"

namespace quorvan::fuzz {

struct StationMap {
  StationVector values{};
  MapTitle title{};
  Marks marks{};
  float CINT = 0.0f;
  float XMID = 0.0f;
};

// The maps of a run, one after the other, of the same stations.
struct MapSequence {
  std::int32_t NOSTA = 0;
  float FMTCODE = 0.0f;
  std::array<StationMap, 3> maps{};
};

// Byte 1 the number of stations (0 to 96), byte 2 one of the format codes
// that the program passes. Then per map: a base value and a step (stored
// reals) that spread the values over the stations, the contour interval and
// the mid-point, and a byte whose bit k marks stations k, k + 8, ...
// significant.
inline MapSequence map_sequence(Numbers& control) {
  MapSequence sequence;
  sequence.NOSTA = control.byte() % (NROWC + 1);
  sequence.FMTCODE = control.pick({5.2f, 5.1f, 5.0f, 4.2f});
  for (std::size_t m = 0; m < sequence.maps.size(); ++m) {
    StationMap& map = sequence.maps[m];
    const float base = control.real();
    const float step = control.real();
    map.CINT = control.real();
    map.XMID = control.real();
    const unsigned marked = control.byte();
    for (std::size_t i = 0; i < map.values.size(); ++i) {
      map.values[i] = base + step * static_cast<float>(static_cast<int>(i * 7 % 13) - 6);
      map.marks[i] = (marked >> (i % 8)) & 1 ? significant_mark() : no_mark();
    }
    for (std::size_t w = 0; w < map.title.size(); ++w)
      map.title[w] = TitleWord("MAP " + std::to_string(m + 1) + " W" + std::to_string(w + 1));
  }
  return sequence;
}

}  // namespace quorvan::fuzz
