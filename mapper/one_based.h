// The routines count stations, elements, lines and list entries from 1; the
// arrays that hold them count from 0.
#pragma once

#include <cstddef>

namespace quorvan {

// The array slot of entry i, counted from 1.
constexpr std::size_t slot(int i) { return static_cast<std::size_t>(i - 1); }

}  // namespace quorvan
