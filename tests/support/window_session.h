// Test support: the user of a run whose screen is a window on a private X
// display. At each key wait it captures the window (xwd) and, once the
// window shows the screen expected there, presses a key in it.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/png_read.h"
#include "tests/support/x_display.h"
#include "tests/support/xwd_read.h"

namespace quorvan::testing {

// Whether the window shows `screen` scaled up by a whole factor, every
// window pixel in the colour of the screen pixel under it; else what
// differs.
inline std::string window_difference(const XwdImage& window, const PngContent& screen) {
  const int width = static_cast<int>(screen.width);
  if (width == 0 || window.width == 0 || window.width % width != 0) {
    return "window " + std::to_string(window.width) + " wide for a screen " +
           std::to_string(screen.width) + " wide";
  }
  const int scale = window.width / static_cast<int>(screen.width);
  if (window.height != static_cast<int>(screen.height) * scale) {
    return "window " + std::to_string(window.height) + " high at scale " + std::to_string(scale);
  }
  long differing = 0;
  std::string first;
  for (int y = 0; y < window.height; ++y) {
    for (int x = 0; x < window.width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y / scale) * screen.width +
                             static_cast<std::size_t>(x / scale);
      const png_color c = screen.palette.at(screen.pixels[at]);
      const std::uint32_t want = std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
      const std::uint32_t got = window.pixels[static_cast<std::size_t>(y) * window.width + x];
      if (got == want) continue;
      if (differing++ == 0) {
        char text[96];
        std::snprintf(text, sizeof text, " (first at %d,%d: %06X for %06X)", x, y, got, want);
        first = text;
      }
    }
  }
  return differing == 0 ? "" : std::to_string(differing) + " pixels differ at scale " +
                                   std::to_string(scale) + first;
}

// Waits for each of `screens` in turn in the program's window on
// `display`, pressing a key once the window shows it. What did not show,
// screen by screen; empty when every one did. A screen not shown within
// `seconds` ends the play.
inline std::string play_window_session(const std::string& display,
                                       const std::vector<PngContent>& screens,
                                       double seconds = 20) {
  using Clock = std::chrono::steady_clock;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    std::string last = "no visible window";
    for (;;) {
      const std::string window = visible_window(display);
      if (!window.empty()) {
        const auto [ok, dump] =
            shell("xwd -silent -nobdrs -display " + display + " -id " + window + " 2>/dev/null");
        last = ok ? window_difference(read_xwd(dump), screens[i]) : "xwd failed";
        if (last.empty()) {
          shell("DISPLAY=" + display + " xdotool windowfocus --sync " + window + " key space");
          break;
        }
      }
      if (Clock::now() > deadline) {
        return "screen " + std::to_string(i + 1) + " not shown: " + last;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  return "";
}

}  // namespace quorvan::testing
