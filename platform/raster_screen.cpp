/*
 * Keeps the mode, origin, colours and text position, and passes drawing on to the raster. Pixel
 * and rectangle calls add the origin; text does not, as it goes by cells. The hooks show, hide and
 * refresh tell a backend when its view must change.
 */
#include "platform/raster_screen.h"

namespace quorvan::platform {
namespace {

// The mask gives 17 as 1 and -1 as 15.
std::uint8_t colour_number(int colour) { return static_cast<std::uint8_t>(colour & 0x0F); }

}  // namespace

bool RasterScreen::set_video_mode(int mode) {
  if (mode != graphics_mode || (adapter_ != Adapter::ega && adapter_ != Adapter::vga)) return false;
  raster_.clear();
  // Entering the mode again clears the raster without a second show. If show fails, mode_ stays as
  // it was, so restore_video_mode will not call hide.
  if (mode_ != graphics_mode && !show()) return false;
  mode_ = graphics_mode;
  return true;
}

void RasterScreen::restore_video_mode() {
  if (mode_ == text_mode) return;
  hide();
  mode_ = text_mode;
}

VideoConfig RasterScreen::config() const {
  VideoConfig c;
  c.mode = static_cast<std::int16_t>(mode_);
  c.adapter = adapter_;
  if (mode_ == graphics_mode) {
    c.xpixels = screen_width;
    c.ypixels = screen_height;
  }
  return c;
}

void RasterScreen::clear() { raster_.clear(); }

void RasterScreen::set_origin(int x, int y) {
  origin_x_ = x;
  origin_y_ = y;
}

void RasterScreen::set_color(int colour) { colour_ = colour_number(colour); }

void RasterScreen::set_pixel(int x, int y) { raster_.set(x + origin_x_, y + origin_y_, colour_); }

int RasterScreen::get_pixel(int x, int y) const { return raster_.get(x + origin_x_, y + origin_y_); }

void RasterScreen::fill_rect(int x1, int y1, int x2, int y2) {
  raster_.fill(x1 + origin_x_, y1 + origin_y_, x2 + origin_x_, y2 + origin_y_, colour_);
}

void RasterScreen::set_text_color(int colour) { text_colour_ = colour_number(colour); }

void RasterScreen::set_text_position(int row, int column) {
  text_row_ = row;
  text_column_ = column;
}

void RasterScreen::out_text(std::string_view text) {
  // The column moves on without wrapping; characters past column 80 are not drawn.
  for (const char c : text) raster_.draw_cell(text_row_, text_column_++, c, text_colour_);
  refresh();
}

}  // namespace quorvan::platform
