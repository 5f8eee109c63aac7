// The screen display as the program attaches it to a run: the display on
// the run's screen, reporting its failures on the program's console.
#pragma once

#include <memory>

#include "mapper/screen_maps.h"
#include "platform/screen.h"

namespace quorvan::display {

std::unique_ptr<ScreenMaps> make_screen_display(std::unique_ptr<platform::Screen> screen);

}  // namespace quorvan::display
