// What a map counts as for the form maps that close it, and the four
// characters that its BASE records carry.
#pragma once

#include "io/fixed_text.h"

namespace quorvan {

enum class MapType {
  none,           // "    ": a single-year map, and every map until its kind says
  averaged,       // "AVG "
  difference,     // "DIFF"
  base,           // "BASE": the BASE set, or an averaged map saved to a file
  original_data,  // "SUBD": the map of a difference period's own data
};

inline FixedText<4> map_type_text(MapType t) {
  switch (t) {
    case MapType::averaged: return "AVG ";
    case MapType::difference: return "DIFF";
    case MapType::base: return "BASE";
    case MapType::original_data: return "SUBD";
    case MapType::none: break;
  }
  return "    ";
}

}  // namespace quorvan
