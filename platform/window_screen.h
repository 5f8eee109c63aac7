// A VGA shown in a window of its own (SDL2), scaled by the largest whole
// factor that fits the display. Entering the graphics mode shows the window
// and the text mode hides it; a key wait ends at a key press in the window
// or when the window is closed.
#pragma once

#include <memory>
#include <string>

#include "platform/screen.h"

namespace quorvan::platform {

// Null, with the reason in `error`, when no display can be opened.
std::unique_ptr<Screen> open_window_screen(std::string& error);

}  // namespace quorvan::platform
