/*
 * Draws pixels, rectangles and text cells into one array of colour numbers stored row by row.
 * Pixel (x, y) lies at y * screen_width + x. Each drawing method keeps to the array by testing or
 * clipping its coordinates first.
 */
#include "platform/raster.h"

#include <algorithm>

#include "platform/cell_font.h"

namespace quorvan::platform {
namespace {

bool on_raster(int x, int y) {
  return x >= 0 && x < screen_width && y >= 0 && y < screen_height;
}

}  // namespace

void Raster::clear() { pixels_.fill(0); }

void Raster::set(int x, int y, std::uint8_t colour) {
  if (on_raster(x, y)) pixels_[static_cast<std::size_t>(y * screen_width + x)] = colour;
}

std::uint8_t Raster::get(int x, int y) const {
  return on_raster(x, y) ? pixels_[static_cast<std::size_t>(y * screen_width + x)] : 0;
}

void Raster::fill(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  // Ordering the corners before clipping matters: x from -5 to 9 becomes 0 to 9, while -5 to -1
  // becomes 0 to -1, an empty range that draws nothing.
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), screen_width - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), screen_height - 1);
  // An upright line pixel by pixel rather than one-byte row fills.
  if (left == right) {
    for (int y = top; y <= bottom; ++y)
      pixels_[static_cast<std::size_t>(y * screen_width + left)] = colour;
    return;
  }
  for (int y = top; y <= bottom; ++y) {
    const auto row = pixels_.begin() + y * screen_width;
    for (int x = left; x <= right; ++x) row[x] = colour;
  }
}

void Raster::draw_cell(int row, int column, char c, std::uint8_t colour) {
  if (row < 1 || row > text_rows || column < 1 || column > text_columns) return;
  const Glyph& glyph = cell_glyph(c);
  // Row 2, column 3 starts at pixel (16, 14).
  const int left = (column - 1) * cell_width;
  const int top = (row - 1) * cell_height;
  for (int dy = 0; dy < cell_height; ++dy) {
    const unsigned bits = glyph[static_cast<std::size_t>(dy)];
    for (int dx = 0; dx < cell_width; ++dx) {
      // The shift runs from 7 down to 0, so a row byte of 0x81 inks the leftmost and rightmost
      // pixels.
      const bool ink = (bits >> (cell_width - 1 - dx)) & 1U;
      set(left + dx, top + dy, ink ? colour : 0);
    }
  }
}

}  // namespace quorvan::platform
