/*
 * Checks a raster's pixels and writes them through libpng as a palette PNG. write_png builds a
 * table of row pointers into the raster, opens the file and passes both to encode, which sets up
 * libpng and writes the image. An error inside libpng jumps back into encode with its text left in
 * PngError; write_png copies that text to the caller's string and removes the file.
 */
#include "platform/png_image.h"

#include <png.h>
#include <zlib.h>

#include <array>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <span>
#include <system_error>
#include <vector>

#include "platform/palette.h"

namespace quorvan::platform {
namespace {

// libpng reports errors by longjmp, so this frame holds nothing that needs
// a destructor; the message is copied out before the jump.
struct PngError {
  char message[256];
};

// libpng requires that this handler never returns; the jump lands at the setjmp in encode.
// Messages over 255 characters are cut.
void on_png_error(png_structp png, png_const_charp message) {
  auto* error = static_cast<PngError*>(png_get_error_ptr(png));
  std::snprintf(error->message, sizeof error->message, "%s", message);
  png_longjmp(png, 1);
}

// Keeps libpng from printing warnings on standard error, as its default handler does.
void on_png_warning(png_structp, png_const_charp) {}

static_assert(default_palette.size() == 16, "a colour number is then any value of the low four bits");

// libpng's own check of the indexes goes pixel by pixel and takes a quarter
// of a run-length encoding; or-ing the bytes costs a fraction of that.
bool all_colour_numbers(std::span<const std::uint8_t> pixels) {
  // Works because 16 is a power of two: 5 | 9 = 13 passes, while a single 16 among them gives 21
  // and fails.
  std::uint8_t bits = 0;
  for (const std::uint8_t p : pixels) bits |= p;
  return bits < default_palette.size();
}

void set_packing(png_structp png, PngPacking packing) {
  switch (packing) {
    case PngPacking::run_length:
      png_set_compression_strategy(png, Z_RLE);
      png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
      break;
    case PngPacking::run_length_up:
      png_set_compression_strategy(png, Z_RLE);
      // Each byte becomes its difference from the one above, so a row equal to the previous one
      // turns into zeros, a single run.
      png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
      break;
    case PngPacking::fast_deflate:
      png_set_compression_level(png, Z_BEST_SPEED);
      png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
      break;
    // Returns before the line below the switch, so libpng's own index check stays on here.
    case PngPacking::library_default:
      return;
  }
  // Turns that check off; write_png has already tested every pixel.
  png_set_check_for_invalid_index(png, -1);
}

bool encode(std::FILE* file, png_bytepp rows, PngPacking packing, PngError& error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, on_png_error, on_png_warning);
  if (png == nullptr) {
    std::snprintf(error.message, sizeof error.message, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // A later libpng error arrives here a second time, with a nonzero result. png and info are not
  // changed after the setjmp, so both still hold their values for the clean-up. The file stays
  // open for the caller to close.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  set_packing(png, packing);
  // Depth 8 although 16 colours need only 4 bits: one raster byte is then one index and the rows
  // need no repacking.
  png_set_IHDR(png, info, screen_width, screen_height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::array<png_color, default_palette.size()> palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    palette[i] = {default_palette[i].red, default_palette[i].green, default_palette[i].blue};
  }
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_set_rows(png, info, rows);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool write_png(const std::filesystem::path& path, const Raster& raster, std::string& error,
               PngPacking packing) {
  // Comes before fopen, which empties an existing file, so a refused raster leaves that file as it
  // was.
  if (!all_colour_numbers(raster.pixels())) {
    error = "a pixel holds no colour number";
    return false;
  }
  std::vector<png_bytep> rows(screen_height);
  for (int y = 0; y < screen_height; ++y) {
    // libpng only reads the rows it is given.
    rows[static_cast<std::size_t>(y)] =
        const_cast<png_bytep>(raster.pixels().data() + static_cast<std::size_t>(y) * screen_width);
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  PngError png_error{};
  bool written = encode(file, rows.data(), packing, png_error);
  if (!written) error = png_error.message;
  // Buffered bytes may reach the disk only now, so a full disk can first show here. fclose stands
  // first in the condition so that the file is closed after a failed encode too, whose message is
  // then kept.
  if (std::fclose(file) != 0 && written) {
    written = false;
    error = std::strerror(errno);
  }
  if (!written) {
    // The error_code overload does not throw, and the earlier reason in `error` stands even if the
    // removal fails.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  return written;
}

}  // namespace quorvan::platform
