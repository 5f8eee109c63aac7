// The screen of a machine without an EGA or VGA: the adapter is reported as
// neither, so the graphics mode is never entered.
#pragma once

#include "platform/raster_screen.h"

namespace quorvan::platform {

class NoScreen final : public RasterScreen {
 public:
  NoScreen() : RasterScreen(Adapter::other) {}
  // Nothing is ever shown, so there is nothing to wait for.
  void wait_key() override {}
};

}  // namespace quorvan::platform
