// The colour table and the twelve colour classes that index it.
#pragma once

#include <array>
#include <cstdint>

namespace quorvan::display {

// Colour numbers of the default palette: entries 1 to 12 are the colour
// classes, entry 0 erases, 8 shows progress, 10 footnotes, 14 titles.
inline constexpr std::array<std::int16_t, 15> default_classcolor{0, 1, 2,  3,  4,  5,  6, 7,
                                                                 9, 10, 11, 12, 13, 14, 15};
inline constexpr int erase_entry = 0;
inline constexpr int progress_entry = 8;
inline constexpr int footnote_entry = 10;
inline constexpr int title_entry = 14;

inline constexpr int class_count = 12;

// A class quotient truncated toward zero and held to 1..12, however far
// out it lies; a quotient that is not a number goes to class 1.
constexpr int clamp_class(long double quotient) {
  if (!(quotient >= 1.0L)) return 1;
  if (quotient >= class_count + 1) return class_count;
  return static_cast<int>(quotient);
}

}  // namespace quorvan::display
