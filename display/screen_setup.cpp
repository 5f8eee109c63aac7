/*
 * Prepares the graphics screen and paints the outline map on it. setscreen must succeed first,
 * because it stores the width, height and scales in state_, and drawmask needs the width to know
 * where a pixel row ends. Failures come back as a status; drawmask leaves the video mode for its
 * caller to restore.
 */
#include <array>
#include <optional>
#include <span>

#include "display/display.h"
#include "platform/files.h"

namespace quorvan::display {
namespace {

// 16-bit words of 8 pixels each: 28,000 * 8 = 224,000 pixels, exactly 640 by 350.
constexpr std::size_t mask_words = 28000;

}  // namespace

// The first successful call checks the adapter and records the mode and its size; later calls only
// set that mode again, then clear the screen.
Status Display::setscreen() {
  if (!state_.screen_ready) {
    const platform::VideoConfig before = screen_.config();
    if (before.adapter != platform::Adapter::ega && before.adapter != platform::Adapter::vga)
      return status_no_graphics;
    if (!screen_.set_video_mode(platform::graphics_mode)) {
      screen_.restore_video_mode();
      return status_no_graphics;
    }
    const platform::VideoConfig now = screen_.config();
    if (now.mode != platform::graphics_mode) {
      screen_.restore_video_mode();
      return status_no_graphics;
    }
    state_.screen_ready = true;
    state_.mode = now.mode;
    state_.W = now.xpixels;
    state_.H = now.ypixels;
    // Pixels per degree: the width covers 61 degrees of longitude and the height 27 of latitude. A
    // width of 640 gives about 10.49.
    state_.xscale = static_cast<float>(state_.W / 61.0);
    state_.yscale = static_cast<float>(state_.H / 27.0);
  } else if (!screen_.set_video_mode(state_.mode)) {
    screen_.restore_video_mode();
    return status_no_graphics;
  }
  screen_.clear();
  screen_.set_origin(0, 0);
  return status_shown;
}

Status Display::drawmask() {
  const platform::HostFile name = platform::find_file("statmask.bmp");
  if (name.found != platform::Found::file) return status_file;
  const std::optional<platform::File> file =
      platform::File::open(name.path, platform::OpenMode::existing);
  if (!file) return status_file;

  // A file shorter than 56,000 bytes reads as zero words, which leave their
  // pixels as they are.
  std::array<char, 2 * mask_words> bytes{};
  std::size_t got = 0;
  // A read may return fewer bytes than asked for, so reading goes on until the buffer is full or a
  // read gives 0.
  while (got < bytes.size()) {
    const auto n = file->read_at(got, std::span(bytes).subspan(got));
    if (!n) return status_file;
    if (*n == 0) break;
    got += *n;
  }

  int x = 0;
  int y = 0;
  for (std::size_t k = 0; k < mask_words; ++k) {
    // The low byte comes first, and the top two bits are the leftmost pixel. Bytes 00 C0 make
    // 0xC000: one pixel in title_entry, then seven left alone.
    unsigned word = static_cast<unsigned char>(bytes[2 * k]) |
                    (unsigned{static_cast<unsigned char>(bytes[2 * k + 1])} << 8);
    for (int p = 0; p < 8; ++p) {
      switch ((word >> 14) & 3u) {
        case 1:
          use_entry(erase_entry);
          screen_.set_pixel(x, y);
          break;
        case 3:
          use_entry(title_entry);
          screen_.set_pixel(x, y);
          break;
        // Code 2 has no meaning in the mask and ends the drawing, with the earlier pixels already
        // on the screen.
        case 2: return status_mask;
        default: break;
      }
      if (++x == state_.W) {
        x = 0;
        ++y;
      }
      word <<= 2;
    }
  }
  return status_shown;
}

}  // namespace quorvan::display
