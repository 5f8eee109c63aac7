// The status that each screen map gives back to the bridge.
#pragma once

#include <cstdint>

namespace quorvan::display {

using Status = std::int16_t;

inline constexpr Status status_shown = 0;
inline constexpr Status status_unforeseen = -1;
inline constexpr Status status_no_graphics = -2;
inline constexpr Status status_file = -3;
inline constexpr Status status_memory = -4;
inline constexpr Status status_mask = -5;
inline constexpr Status status_no_locations = -6;

}  // namespace quorvan::display
