// Formats parsed once per text and then shared by the statements that use
// the text.
#pragma once

#include <memory>
#include <string_view>

#include "io/format.h"

namespace quorvan::io {

// The parsed form of a text; throws TransferError for a text that does not
// parse.
std::shared_ptr<const Format> cached_format(std::string_view text);

}  // namespace quorvan::io
