// The printer that the print file is made for, as the first pass's printer
// question numbers them.
#pragma once

#include <cstdint>

namespace quorvan {

// 1 to 5 name the menu's printers; 6 to 9 can be answered too and have no
// codes at all.
enum class Printer : std::int32_t {
  okidata = 1,
  diconex = 2,
  laserjet = 3,
  wide_carriage = 4,  // the only one whose maps each get a page of their own
  other = 5,          // its two commands typed or read from a set-up file
};

}  // namespace quorvan
