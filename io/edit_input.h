// Input editing: one field read into one item element.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "io/format.h"
#include "io/format_control.h"
#include "io/items.h"

namespace quorvan::io {

// Reads element `index` of `item` from a field made of `chars` (the columns
// the record holds) followed by `blanks` columns past the record's end.
// Throws TransferError for a field the descriptor cannot read.
void edit_input(const DataEdit& edit, std::string_view chars, std::int64_t blanks,
                const Modes& modes, const InputItem& item, std::size_t index);

}  // namespace quorvan::io
