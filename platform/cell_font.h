// The 8 x 14 glyphs of text cells: one byte a row, top row first, the most
// significant bit the leftmost pixel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quorvan::platform {

using Glyph = std::array<std::uint8_t, 14>;

inline constexpr std::size_t cell_font_characters = 128;

// Indexed by character code; a code without a glyph is blank.
extern const std::array<Glyph, cell_font_characters> cell_font_glyphs;

// The glyph of a character; any character outside the font is blank.
inline const Glyph& cell_glyph(char c) {
  static constexpr Glyph blank{};
  const auto code = static_cast<unsigned char>(c);
  return code < cell_font_characters ? cell_font_glyphs[code] : blank;
}

}  // namespace quorvan::platform
