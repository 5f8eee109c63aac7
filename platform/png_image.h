// A raster written as an 8-bit palette PNG whose palette is the 16 default
// colours in order, so a pixel's palette index is its colour number.
#pragma once

#include <filesystem>
#include <string>

#include "platform/raster.h"

namespace quorvan::platform {

// How the pixel rows are filtered and deflated. Every packing is lossless
// and decodes to the same indexes; they differ in time and size only (the
// figures are in bench/png_image_bench.cpp).
enum class PngPacking {
  run_length,       // zlib's run-length strategy on unfiltered rows: the fastest
  run_length_up,    // the same on rows filtered by the row above: smaller, slower
  fast_deflate,     // zlib level 1, default strategy, unfiltered rows
  library_default,  // libpng's and zlib's defaults throughout
};

// False, with the reason in `error`, when the file cannot be written or a
// pixel is no colour number; no partly written file is left then.
bool write_png(const std::filesystem::path& path, const Raster& raster, std::string& error,
               PngPacking packing = PngPacking::run_length);

}  // namespace quorvan::platform
