// The screen display as the program attaches it to a run: the display on
// the run's screen, reporting its failures on the program's console.
#pragma once

#include <memory>

#include "mapper/screen_maps.h"

namespace quorvan::display {

// Call after the screen has been selected.
std::unique_ptr<ScreenMaps> make_screen_display();

}  // namespace quorvan::display
