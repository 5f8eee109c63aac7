// The one 640 x 350 array of colour numbers that every screen backend draws
// on; a window or a PNG file only shows it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/screen.h"

namespace quorvan::platform {

inline constexpr int text_rows = 25;
inline constexpr int text_columns = 80;
inline constexpr int cell_width = 8;
inline constexpr int cell_height = 14;

class Raster {
 public:
  // Every pixel colour 0.
  void clear();
  // Drawing outside the raster does nothing; reading there gives 0.
  void set(int x, int y, std::uint8_t colour);
  std::uint8_t get(int x, int y) const;
  // Both corners included, in either order; clipped at the edges.
  void fill(int x1, int y1, int x2, int y2, std::uint8_t colour);
  // The whole cell of text row `row`, column `column` (both from 1): the
  // glyph of `c` in `colour`, the rest colour 0. Cells off the 25 x 80 grid
  // are not drawn.
  void draw_cell(int row, int column, char c, std::uint8_t colour);

  // Row by row from the top left, screen_width pixels a row.
  std::span<const std::uint8_t> pixels() const { return pixels_; }

 private:
  std::array<std::uint8_t, screen_width * screen_height> pixels_{};
};

}  // namespace quorvan::platform
