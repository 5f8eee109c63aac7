/*
 * Draws the key of a map: a column of class boxes with labels beside them. drawlegend takes the
 * boundaries either from the range of the data or from a mid-point and an interval. legend_label
 * then prints a boundary through a format string built at run time from the map's format code.
 */
#include "display/legend.h"

#include <cmath>
#include <cstdio>

#include "display/display.h"

namespace quorvan::display {
namespace {

template <class... Args>
std::string print(const char* format, Args... args) {
  // The compiler cannot check a format built at run time.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int size = std::snprintf(nullptr, 0, format, args...);
  std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  // The terminating zero lands on the string's own, hence size() + 1.
  std::snprintf(text.data(), text.size() + 1, format, args...);
#pragma GCC diagnostic pop
  return text;
}

}  // namespace

std::string legend_label_format(float FMTCODE) {
  return print("%%%3.1ff", static_cast<double>(FMTCODE));
}

// A code of 6.2 gives the format "%6.2f", so 12.5 becomes " 12.50".
std::string legend_label(long double value, float FMTCODE) {
  return print(legend_label_format(FMTCODE).c_str(), static_cast<double>(value));
}

void Display::drawlegend(float low, float high, float mid, float interval, std::int16_t n,
                         float FMTCODE, LegendMode mode) {
  // With H = 350 and n = 5, y0 is 246 and r0 is 18: the loop labels rows 19 to 23, and the closing
  // label fits below them on the fixed row 24.
  const int y0 = state_.H - 14 * n - 34;
  const int r0 = static_cast<int>(y0 / 14.0 + 0.5);
  const bool values = mode == LegendMode::value_classes;
  const auto step =
      static_cast<float>(std::fabs((static_cast<long double>(high) - low) / n));
  // Without an interval every boundary is the mid-point itself.
  const auto base =
      interval == 0.0f ? 0.0f : static_cast<float>(7.0L - static_cast<long double>(mid) / interval);
  for (int i = 1; i <= n; ++i) {
    std::string label;
    if (values) {
      label = legend_label(low + (i - 1) * static_cast<long double>(step), FMTCODE);
    } else if (i == 1) {
      label = "  <  ";
    } else if (interval == 0.0f) {
      label = legend_label(mid, FMTCODE);
    } else {
      // Boundary 7 is the mid-point: with mid 50 and interval 10, base is 2, so i = 2 gives 0 and
      // i = 7 gives 50.
      label = legend_label((i - static_cast<long double>(base)) * interval, FMTCODE);
    }
    use_entry(i);
    screen_.fill_rect(577, y0 + 14 * i, 584, y0 + 14 * i + 13);
    put_text(r0 + i, 75, i, label);
  }
  put_text(24, 75, n, values ? legend_label(high, FMTCODE) : std::string("  >  "));
}

}  // namespace quorvan::display
