// Reads an X window dump, as xwd writes it, back as RGB pixels, for tests.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quorvan::testing {

struct XwdImage {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
};

// The dump of a window of a TrueColor or DirectColor visual: a Z pixmap of
// 24 or 32 bits a pixel with 8 bits a channel, which is what Xvfb gives at
// depth 24. Any other dump is a test failure and gives an empty image.
inline XwdImage read_xwd(std::string_view bytes) {
  // The header is 25 big-endian 32-bit fields, then the window's name.
  constexpr std::size_t fields = 25;
  const auto field = [&](std::size_t i) {
    std::uint32_t v = 0;
    for (std::size_t b = 0; b < 4; ++b) v = v << 8 | static_cast<unsigned char>(bytes[i * 4 + b]);
    return v;
  };
  if (bytes.size() < fields * 4) {
    ADD_FAILURE() << "not a window dump: " << bytes.size() << " bytes";
    return {};
  }
  const std::uint32_t header_size = field(0), version = field(1), format = field(2);
  const std::uint32_t width = field(4), height = field(5), byte_order = field(7);
  const std::uint32_t bits_per_pixel = field(11), bytes_per_line = field(12);
  const std::uint32_t visual_class = field(13), ncolours = field(19);
  const std::uint32_t masks[3] = {field(14), field(15), field(16)};
  constexpr std::uint32_t z_pixmap = 2, true_colour = 4, direct_colour = 5, lsb_first = 0;
  const bool eight_bit_masks = std::popcount(masks[0]) == 8 && std::popcount(masks[1]) == 8 &&
                               std::popcount(masks[2]) == 8;
  if (version != 7 || format != z_pixmap || !eight_bit_masks ||
      (visual_class != true_colour && visual_class != direct_colour) ||
      (bits_per_pixel != 24 && bits_per_pixel != 32)) {
    ADD_FAILURE() << "a window dump this reader does not take: version " << version << ", format "
                  << format << ", visual class " << visual_class << ", " << bits_per_pixel
                  << " bits a pixel";
    return {};
  }
  // The colour entries, 12 bytes each: the pixel, then 16-bit red, green
  // and blue. A DirectColor channel value is the index of the entry whose
  // own channel gives the colour; a TrueColor one is the colour.
  const std::size_t colours = header_size;
  const std::size_t image = colours + std::size_t{ncolours} * 12;
  if (bytes.size() < image + std::size_t{bytes_per_line} * height) {
    ADD_FAILURE() << "window dump cut short: " << bytes.size() << " bytes";
    return {};
  }
  const auto channel = [&](std::uint32_t value, std::size_t which) -> std::uint32_t {
    const std::uint32_t index = (value & masks[which]) >> std::countr_zero(masks[which]);
    if (visual_class == true_colour) return index;
    if (index >= ncolours) return 0x1000000;  // matches no colour
    const std::size_t at = colours + std::size_t{index} * 12 + 4 + which * 2;
    return static_cast<unsigned char>(bytes[at]);  // the high byte of 16 bits
  };
  XwdImage out{static_cast<int>(width), static_cast<int>(height), {}};
  out.pixels.reserve(std::size_t{width} * height);
  const std::size_t pixel_bytes = bits_per_pixel / 8;
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      const std::size_t at = image + y * bytes_per_line + x * pixel_bytes;
      std::uint32_t value = 0;
      for (std::size_t b = 0; b < pixel_bytes; ++b) {
        const std::uint32_t byte = static_cast<unsigned char>(bytes[at + b]);
        value |= byte_order == lsb_first ? byte << (8 * b) : byte << (8 * (pixel_bytes - 1 - b));
      }
      out.pixels.push_back(channel(value, 0) << 16 | channel(value, 1) << 8 | channel(value, 2));
    }
  }
  return out;
}

}  // namespace quorvan::testing
