// The graphics screen and the keyboard: a 640 x 350, 16-colour raster with
// 8 x 14 text cells (25 rows of 80 columns) and the default palette, shown in
// a window, written to PNG files, or absent, as QUORVAN_SCREEN chooses.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorvan::platform {

enum class Adapter { ega, vga, other };

// In the start-up text mode (3) there are no pixels: 0 across and down.
struct VideoConfig {
  std::int16_t xpixels = 0;  // pixels across
  std::int16_t ypixels = 0;  // pixel rows
  std::int16_t mode = 0;     // current video mode (16: 640 x 350, 16 colours)
  Adapter adapter = Adapter::other;
};

inline constexpr int graphics_mode = 16;
inline constexpr int screen_width = 640;
inline constexpr int screen_height = 350;

class Screen {
 public:
  virtual ~Screen() = default;

  // Enter a video mode by number; false when it cannot be entered.
  virtual bool set_video_mode(int mode) = 0;
  // Back to the start-up text mode.
  virtual void restore_video_mode() = 0;
  virtual VideoConfig config() const = 0;

  // Every pixel colour 0.
  virtual void clear() = 0;
  virtual void set_origin(int x, int y) = 0;
  virtual void set_color(int colour) = 0;
  // Pixels outside the screen are not drawn; reading one gives 0.
  virtual void set_pixel(int x, int y) = 0;
  virtual int get_pixel(int x, int y) const = 0;
  // Filled rectangle between two corner pixels, both included, in the
  // drawing colour; clipped at the screen edges.
  virtual void fill_rect(int x1, int y1, int x2, int y2) = 0;

  virtual void set_text_color(int colour) = 0;
  // Row 1..25, column 1..80.
  virtual void set_text_position(int row, int column) = 0;
  // Each character as a whole 8 x 14 cell from the text position on: the
  // glyph in the text colour, the rest of the cell colour 0. Characters
  // past column 80 are not drawn (no wrapping).
  virtual void out_text(std::string_view text) = 0;

  // Wait for one key without echo.
  virtual void wait_key() = 0;
};

}  // namespace quorvan::platform
