// The two title lines at the top of both screen maps, built from the map
// title words.
#pragma once

#include "io/fixed_text.h"
#include "mapper/screen_maps.h"

namespace quorvan::display {

// 46 characters each: they fill text columns 35 to 80.
using TitleLine = FixedText<46>;

struct TitleLines {
  TitleLine TITLE1;
  TitleLine TITLE2;
};

TitleLines build_title_lines(const MapTitle& TITLE);

}  // namespace quorvan::display
