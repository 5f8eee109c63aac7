// One run of the mapping core: everything it keeps from start to stop.
#pragma once

#include "mapper/print/printed_map.h"
#include "mapper/run_state.h"
#include "mapper/screen_maps.h"

namespace quorvan {

struct Run {
  Build build = Build::emulating;
  // The screen display, or none.
  ScreenMaps* screens = nullptr;

  PassSettings settings;
  DialogueMemory dialogue;
  PassState pass;
  InputData data;
  TitleForm titles;
  MapElements elements;
  MapValues map;
  BaseSet base;
  ContourParams contour;
  // The printed station map, with the print grid and station positions
  // that the paper contour map works in.
  PRINTMP printed;
};

}  // namespace quorvan
