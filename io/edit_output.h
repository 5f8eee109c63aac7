// Output editing: one item element under one data edit descriptor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "io/format.h"
#include "io/format_control.h"
#include "io/items.h"

namespace quorvan::io {

// The `width` characters of the field for element `index` of `item`.
// Throws TransferError when the descriptor cannot edit the item's kind.
std::string edit_output(const DataEdit& edit, std::int64_t width, const Modes& modes,
                        const OutputItem& item, std::size_t index);

}  // namespace quorvan::io
