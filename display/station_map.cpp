/*
 * Draws the station-value map from screen set-up to key press. Set-up, station table and mask must
 * succeed in that order before the values are plotted and the legend, footnote and titles added.
 * Plotting also writes each station's pixel place into the shared station table, whose first n
 * records must already be filled.
 */
#include <cmath>

#include "display/display.h"

namespace quorvan::display {
namespace {

// A pixel coordinate from degrees: truncated toward zero, then held to the
// screen, however far off it lies.
std::int16_t to_pixel(long double position, int size) {
  // Written as a negated test so that a NaN also gives 0; the cast below would be undefined for
  // it.
  if (!(position >= 0.0L)) return 0;
  if (position >= size - 1) return static_cast<std::int16_t>(size - 1);
  return static_cast<std::int16_t>(position);
}

bool is_significant(const MarkPair& mark) { return mark[0] == '*' && mark[1] == ' '; }

}  // namespace

Status Display::scrplot(std::int16_t n, std::span<const StationId> ids,
                        const StationVector& values, const TitleLine& TITLE1,
                        const TitleLine& TITLE2, std::span<const MarkPair> marks,
                        float FMTCODE) {
  Status s = setscreen();
  if (s == status_shown) s = findstations(n, ids);
  if (s == status_shown) s = drawmask();
  if (s != status_shown) {
    // On success waitkey does this after the key press; a failure returns without waiting, so it
    // is done here.
    screen_.restore_video_mode();
    return s;
  }
  float minimum = 0.0f;
  float maximum = 0.0f;
  minmax(n, values, minimum, maximum);
  plotvalues(n, values, marks, minimum, maximum);
  drawlegend(minimum, maximum, 0.0f, 0.0f, class_count, FMTCODE, LegendMode::value_classes);
  sigfootnote();
  drawtitles(TITLE1, TITLE2);
  waitkey();
  return status_shown;
}

void minmax(std::int16_t n, const StationVector& values, float& minimum, float& maximum) {
  minimum = maximum = values[0];
  for (std::size_t i = 1; i < stations_in_use(n); ++i) {
    if (values[i] < minimum) minimum = values[i];
    if (values[i] > maximum) maximum = values[i];
  }
}

Status Display::plotvalues(std::int16_t n, const StationVector& values,
                           std::span<const MarkPair> marks, float minimum, float maximum) {
  // With a minimum of 10 and a step of 2, a value of 15 hands 3.5 to clamp_class; the maximum
  // itself hands over about class_count + 1.
  const auto step = static_cast<float>(
      std::fabs((static_cast<long double>(maximum) - minimum) / class_count));
  for (std::size_t i = 0; i < stations_in_use(n); ++i) {
    StationRecord& st = state_.stationtab[i];
    // Longitudes are degrees west, so 127 is the left edge: at 10 pixels per degree, 120.5 gives
    // column 65. Row 0 is latitude 52.
    st.x = to_pixel((127.0L - st.longitude) * state_.xscale, state_.W);
    st.y = to_pixel((52.0L - st.latitude) * state_.yscale, state_.H);
    // All values equal: no class step, so every station is in class 1.
    const int cls =
        step == 0.0f ? 1 : clamp_class(1.0L + (static_cast<long double>(values[i]) - minimum) / step);
    use_entry(cls);
    if (is_significant(marks[i])) {
      filldisc(screen_, st.x, st.y, 4);
    } else {
      screen_.fill_rect(st.x - 4, st.y - 4, st.x + 4, st.y + 4);
    }
  }
  return status_shown;
}

void filldisc(platform::Screen& screen, std::int16_t cx, std::int16_t cy, std::int16_t r) {
  for (int px = cx - r; px <= cx + r; ++px) {
    for (int py = cy - r; py <= cy + r; ++py) {
      // With r = 4 the offset (3, 2) is drawn, 13 against 16, and (3, 3) is not, 18 against 16.
      if ((px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r) screen.set_pixel(px, py);
    }
  }
}

void Display::sigfootnote() {
  use_entry(footnote_entry);
  filldisc(screen_, 423, 342, 4);
  put_text(25, 55, footnote_entry, "Significant at 95% level");
}

}  // namespace quorvan::display
