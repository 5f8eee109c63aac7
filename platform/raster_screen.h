// The drawing half of every screen backend: the video mode, the drawing and
// text state, and the raster they draw on. A backend adds where the raster
// is shown and where keys come from.
#pragma once

#include "platform/raster.h"
#include "platform/screen.h"

namespace quorvan::platform {

// The start-up mode: 80 x 25 colour text.
inline constexpr int text_mode = 3;

class RasterScreen : public Screen {
 public:
  explicit RasterScreen(Adapter adapter) : adapter_(adapter) {}

  // Only mode 16, and only on an EGA or VGA; entering it clears the raster.
  bool set_video_mode(int mode) override;
  void restore_video_mode() override;
  // 640 x 350 pixels in mode 16, none in the text mode.
  VideoConfig config() const override;

  void clear() override;
  void set_origin(int x, int y) override;
  // Colour numbers are taken modulo 16, as the four colour planes would.
  void set_color(int colour) override;
  void set_pixel(int x, int y) override;
  int get_pixel(int x, int y) const override;
  void fill_rect(int x1, int y1, int x2, int y2) override;
  void set_text_color(int colour) override;
  void set_text_position(int row, int column) override;
  void out_text(std::string_view text) override;

  const Raster& raster() const { return raster_; }

 protected:
  // The graphics mode is being entered: show the raster; false when it
  // cannot be shown.
  virtual bool show() { return true; }
  // Back to the text mode: stop showing the raster.
  virtual void hide() {}
  // Text was drawn; a viewer should see it now (progress messages appear
  // while a map is being computed).
  virtual void refresh() {}

 private:
  Adapter adapter_;
  int mode_ = text_mode;
  Raster raster_;
  int origin_x_ = 0;
  int origin_y_ = 0;
  std::uint8_t colour_ = 15;
  std::uint8_t text_colour_ = 15;
  int text_row_ = 1;
  int text_column_ = 1;
};

}  // namespace quorvan::platform
