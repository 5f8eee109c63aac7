// A screen display that nobody watches: the in-memory raster with a key
// wait that ends at once, and a text screen that takes the failure messages
// and the wait for Enter without a word.
#pragma once

#include <string_view>

#include "display/status_console.h"
#include "platform/raster_screen.h"

namespace quorvan::testing {

class OffScreen final : public platform::RasterScreen {
 public:
  OffScreen() : RasterScreen(platform::Adapter::vga) {}
  void wait_key() override {}
};

class QuietConsole final : public display::StatusConsole {
 public:
  void write_first_line(std::string_view) override {}
  void write_line(std::string_view) override {}
  void write_gap() override {}
  void wait_enter() override {}
};

}  // namespace quorvan::testing
