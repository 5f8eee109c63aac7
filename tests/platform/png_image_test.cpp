/*
 * Writes one raster as PNG with four different packings, reads each file back and compares the
 * palette indexes pixel by pixel, so a packing may change the size of the file but not the
 * picture. A second test puts an index outside the 16-colour palette into the raster and expects a
 * failure with a message and no file.
 */
#include "platform/png_image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/png_read.h"
#include "tests/support/temp_dir.h"

namespace quorvan::platform {
namespace {

namespace fs = std::filesystem;
using quorvan::testing::read_png;
using quorvan::testing::TempDir;

// Flat fields, a noisy band and single pixels: runs for the run-length
// strategy, rows unlike the row above for the up filter.
Raster busy_raster() {
  Raster raster;
  raster.fill(0, 0, 639, 99, 3);
  // The modulo keeps the noise inside the palette: x = 3, y = 101 gives 21 + 303 + 3 = 327, which
  // is 7 modulo 16.
  for (int y = 100; y < 200; ++y)
    for (int x = 0; x < 640; ++x)
      raster.set(x, y, static_cast<std::uint8_t>((x * 7 + y * 3 + (x * y) % 5) % 16));
  raster.fill(100, 200, 539, 349, 12);
  raster.set(0, 349, 15);
  raster.set(639, 349, 1);
  raster.draw_cell(20, 10, 'Q', 14);
  return raster;
}

TEST(WritePng, EveryPackingDecodesToTheSamePaletteIndexes) {
  const TempDir dir;
  const Raster raster = busy_raster();
  const std::vector<std::uint8_t> pixels(raster.pixels().begin(), raster.pixels().end());
  for (const PngPacking packing : {PngPacking::run_length, PngPacking::run_length_up,
                                   PngPacking::fast_deflate, PngPacking::library_default}) {
    SCOPED_TRACE(static_cast<int>(packing));
    // The same name is used for each packing, so write_png also has to replace an existing file.
    const fs::path file = dir / "screen.png";
    std::string error;
    ASSERT_TRUE(write_png(file, raster, error, packing)) << error;
    const quorvan::testing::PngContent png = read_png(file);
    EXPECT_EQ(png.bit_depth, 8);
    EXPECT_EQ(png.colour_type, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(png.palette.size(), 16U);
    EXPECT_EQ(png.pixels, pixels);
  }
}

TEST(WritePng, PixelBeyondThePaletteWritesNoFile) {
  const TempDir dir;
  Raster raster = busy_raster();
  // The palette has indexes 0 to 15, so 16 is the first one out of range.
  raster.set(320, 175, 16);
  std::string error;
  EXPECT_FALSE(write_png(dir / "screen.png", raster, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(dir / "screen.png"));
}

}  // namespace
}  // namespace quorvan::platform
