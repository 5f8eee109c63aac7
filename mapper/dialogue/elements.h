// The elements and title of one map: typed and recorded in the
// selected-years file READ.DAT (unit 3) by INPUT2, or read back from it by
// INPUT3; both end with the save question.
#pragma once

#include <cstdint>
#include <string_view>

#include "mapper/run_state.h"
#include "mapper/unit_numbers.h"

namespace quorvan {


// What both routines are told about the map.
struct MapCall {
  Build build = Build::emulating;
  std::int32_t MAPNO = 0;
  std::int32_t FIRSTMAP = 1;
  Flag DIFFLG = Flag::unset;
  Flag RBASMAP = Flag::unset;
};

// "st", "nd", "rd" for 1, 2, 3 and "th" for every other number.
std::string_view ordinal_suffix(std::int32_t k);
// The kind of map that the prompts name: "   BASE   ", "DIFFERENCE" or
// "  AVERAGE ".
TitleWord map_kind(const MapCall& call);

// Typed elements and title; the map's records go to unit 3 once the whole
// entry is accepted.
void INPUT2(const MapCall& call, MapElements& elements, io::Unit& BASUNIT,
            BaseFileList& bases);
// Elements and title read back from unit 3; the title may be retyped for
// this map. A count outside 1 to 50 ends the run.
void INPUT3(const MapCall& call, MapElements& elements, io::Unit& BASUNIT,
            BaseFileList& bases);

}  // namespace quorvan
