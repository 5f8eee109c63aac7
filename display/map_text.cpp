#include <algorithm>

#include "display/display.h"

namespace quorvan::display {

void Display::put_text(int row, int column, int entry, std::string_view text) {
  // Text runs to the right edge and is cut there, never wrapped over the
  // row below.
  const auto room = static_cast<std::size_t>(std::max(0, 80 - column + 1));
  screen_.set_text_color(state_.classcolor[entry]);
  screen_.set_text_position(row, column);
  screen_.out_text(text.substr(0, std::min(room, text.size())));
}

void Display::drawtitles(const TitleLine& TITLE1, const TitleLine& TITLE2) {
  put_text(1, 35, title_entry, TITLE1.view());
  put_text(2, 35, title_entry, TITLE2.view());
}

void Display::waitkey() {
  put_text(25, 1, footnote_entry, "Press any key to continue. . .");
  screen_.wait_key();
  screen_.restore_video_mode();
}

}  // namespace quorvan::display
