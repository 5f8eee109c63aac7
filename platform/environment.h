// Reading the environment as the shell's convention has it: a variable set
// to the empty string counts as not set.
#pragma once

#include <optional>
#include <string_view>

namespace quorvan::platform {

// The value of `name`; nothing when it is not set or empty.
std::optional<std::string_view> environment_value(const char* name);

}  // namespace quorvan::platform
