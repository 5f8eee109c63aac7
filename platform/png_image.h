// A raster written as an 8-bit palette PNG whose palette is the 16 default
// colours in order, so a pixel's palette index is its colour number.
#pragma once

#include <filesystem>
#include <string>

#include "platform/raster.h"

namespace quorvan::platform {

// False, with the reason in `error`, when the file cannot be written; no
// partly written file is left then.
bool write_png(const std::filesystem::path& path, const Raster& raster, std::string& error);

}  // namespace quorvan::platform
