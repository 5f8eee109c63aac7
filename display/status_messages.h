// The text-screen message of each failure status of a screen map.
#pragma once

#include <span>
#include <string_view>

#include "display/display_status.h"
#include "display/status_console.h"

namespace quorvan::display {

// The lines of the message for `status`; empty for 0 and for any value
// outside -1 to -6.
std::span<const std::string_view> status_message(Status status);

// Writes the message of a failure status, then waits for Enter; a status
// without a message writes nothing and does not wait.
void report_status(Status status, StatusConsole& console);

}  // namespace quorvan::display
