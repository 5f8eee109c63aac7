// Reads a PNG written by a screen back as palette indices, for tests.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace quorvan::testing {

// Pixels are stored row by row from the top, so the index at x, y is pixels[y * width + x]. After
// a failed read everything is zero or empty.
struct PngContent {
  png_uint_32 width = 0, height = 0;
  int bit_depth = 0, colour_type = 0;
  std::vector<png_color> palette;
  std::vector<std::uint8_t> pixels;  // one palette index a pixel
};

// libpng reports a decoding error by a longjmp back to the setjmp here. The
// file is the caller's to open and close: a setjmp in the same function as
// the fclose makes GCC 12 (with the sanitizers) see a use after the close.
inline bool decode_png(std::FILE* file, PngContent& content) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, file);
  png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  content.width = png_get_image_width(png, info);
  content.height = png_get_image_height(png, info);
  content.bit_depth = png_get_bit_depth(png, info);
  content.colour_type = png_get_color_type(png, info);
  png_colorp palette = nullptr;
  int entries = 0;
  png_get_PLTE(png, info, &palette, &entries);
  content.palette.assign(palette, palette + entries);
  png_bytepp rows = png_get_rows(png, info);
  for (png_uint_32 y = 0; y < content.height; ++y) {
    content.pixels.insert(content.pixels.end(), rows[y], rows[y] + content.width);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

inline PngContent read_png(const std::filesystem::path& path) {
  PngContent content;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    ADD_FAILURE() << "no file " << path;
    return content;
  }
  const bool decoded = decode_png(file, content);
  std::fclose(file);
  if (!decoded) {
    ADD_FAILURE() << "cannot decode " << path;
    return {};
  }
  return content;
}

}  // namespace quorvan::testing
