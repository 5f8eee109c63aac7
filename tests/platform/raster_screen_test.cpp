/*
 * Checks drawing and mode changes of RasterScreen by reading back its 640 by 350 colour indexes.
 * The fixture can paint the whole screen in one colour, draw over it and then count colours, which
 * reveals a stray pixel anywhere and not just at the places probed. Colour, origin and text
 * position stay in force from one call to the next, so the tests set them before they draw. The
 * last test compares the modes accepted by a VGA screen with those of NoScreen.
 */
#include "platform/raster_screen.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/cell_font.h"
#include "platform/no_screen.h"

namespace quorvan::platform {
namespace {

// The key wait returns at once, so the tests need no input.
class VgaScreen final : public RasterScreen {
 public:
  VgaScreen() : RasterScreen(Adapter::vga) {}
  void wait_key() override {}
};

class RasterScreenTest : public ::testing::Test {
 protected:
  // Every pixel `colour`, so pixels that drawing wrongly leaves or touches show.
  void paint(int colour) {
    // This leaves `colour` as the drawing colour, so a test sets its own afterwards. The rectangle
    // covers the whole screen only while the origin is at (0, 0).
    s.set_color(colour);
    s.fill_rect(0, 0, screen_width - 1, screen_height - 1);
  }
  int count(int colour) const {
    int n = 0;
    for (const auto p : s.raster().pixels()) n += p == colour;
    return n;
  }
  // The cell of text row r, column c: x = 8(c-1)..8c-1, y = 14(r-1)..14r-1.
  void expect_cell(int row, int column, char c, int colour) const {
    // Pixels of the cell without ink must be 0 and not the colour painted before, because text
    // overwrites its background as well.
    const Glyph& glyph = cell_glyph(c);
    for (int dy = 0; dy < 14; ++dy) {
      for (int dx = 0; dx < 8; ++dx) {
        const bool ink = (glyph[static_cast<std::size_t>(dy)] >> (7 - dx)) & 1;
        ASSERT_EQ(s.get_pixel(8 * (column - 1) + dx, 14 * (row - 1) + dy), ink ? colour : 0)
            << "row " << row << " column " << column << " pixel " << dx << "," << dy;
      }
    }
  }

  // `s` is bound to *owner, so `owner` has to be declared first.
  std::unique_ptr<VgaScreen> owner = std::make_unique<VgaScreen>();
  VgaScreen& s = *owner;
};

TEST_F(RasterScreenTest, PixelsOnTheScreenAreKeptAndOthersIgnored) {
  s.set_color(12);
  s.set_pixel(0, 0);
  s.set_pixel(639, 349);
  s.set_color(17);  // taken modulo 16
  s.set_pixel(320, 175);
  // These points lie beyond each of the four edges, and the last one beyond two. The count of
  // untouched pixels below also shows that none of them wrapped: in a flat array (640, 0) would
  // land on (0, 1).
  for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {640, 0}, {0, 350}, {-5, 400}}) s.set_pixel(x, y);
  EXPECT_EQ(s.get_pixel(0, 0), 12);
  EXPECT_EQ(s.get_pixel(639, 349), 12);
  EXPECT_EQ(s.get_pixel(320, 175), 1);
  EXPECT_EQ(count(0), screen_width * screen_height - 3);
  EXPECT_EQ(s.get_pixel(640, 0), 0);
  EXPECT_EQ(s.get_pixel(-1, -1), 0);
}

TEST_F(RasterScreenTest, OriginShiftsPixelsAndRectangles) {
  s.set_origin(100, 50);
  s.set_color(5);
  s.set_pixel(0, 0);
  s.fill_rect(10, 10, 11, 11);
  EXPECT_EQ(s.get_pixel(0, 0), 5);
  // get_pixel is also relative to the origin, so the origin goes back to zero to read true screen
  // positions.
  s.set_origin(0, 0);
  EXPECT_EQ(s.get_pixel(100, 50), 5);
  EXPECT_EQ(s.get_pixel(111, 61), 5);
  // One pixel, and the square from (110, 60) to (111, 61) with its four.
  EXPECT_EQ(count(5), 5);
}

TEST_F(RasterScreenTest, FillRectIncludesBothCornersAndClips) {
  struct Case {
    int x1, y1, x2, y2;
    int left, top, right, bottom;  // what is filled
  };
  // Both corners belong to the rectangle, so 10 to 14 by 20 to 22 is 15 pixels. Clipping keeps the
  // part on the screen: 637 to 641 by 347 to 351 leaves 3 by 3.
  const Case cases[] = {
      {10, 20, 14, 22, 10, 20, 14, 22},      // 5 x 3
      {14, 22, 10, 20, 10, 20, 14, 22},      // corners swapped
      {7, 7, 7, 7, 7, 7, 7, 7},              // one pixel
      {-2, -2, 2, 2, 0, 0, 2, 2},            // a marker at the top-left corner
      {637, 347, 641, 351, 637, 347, 639, 349},
      {-10, 100, 700, 100, 0, 100, 639, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
    paint(0);
    s.set_color(9);
    s.fill_rect(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(count(9), (c.right - c.left + 1) * (c.bottom - c.top + 1));
    EXPECT_EQ(s.get_pixel(c.left, c.top), 9);
    EXPECT_EQ(s.get_pixel(c.right, c.bottom), 9);
  }
  paint(3);
  s.set_color(4);
  s.fill_rect(700, 10, 800, 20);  // wholly off the screen
  EXPECT_EQ(count(3), screen_width * screen_height);
}

TEST_F(RasterScreenTest, TextFillsWholeCellsAtItsRowAndColumn) {
  struct Case {
    int row, column;
  };
  // The last case ends exactly at the bottom right corner: its second cell is in column 80, x =
  // 632 to 639, and row 25 ends at y = 349.
  for (const Case c : {Case{1, 1}, Case{12, 23}, Case{25, 79}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " column " << c.column);
    paint(6);
    s.set_text_color(11);
    s.set_text_position(c.row, c.column);
    s.out_text("Ag");
    expect_cell(c.row, c.column, 'A', 11);
    expect_cell(c.row, c.column + 1, 'g', 11);
    // Nothing outside the two cells is touched.
    EXPECT_EQ(count(6), screen_width * screen_height - 2 * 8 * 14);
  }
  // A glyph's leftmost pixel is its row byte's top bit: "L" has its stem
  // on the left and its foot along row 11.
  s.set_text_color(10);
  // Row 2, column 3 starts at (16, 14). The stem is therefore probed at pixel 1 of row 2 in the
  // cell, and the foot, at y = 25, reaches pixel 6 but not pixel 7.
  s.set_text_position(2, 3);
  s.out_text("L");
  EXPECT_EQ(s.get_pixel(17, 16), 10);
  EXPECT_EQ(s.get_pixel(22, 16), 0);
  EXPECT_EQ(s.get_pixel(22, 25), 10);
  EXPECT_EQ(s.get_pixel(23, 25), 0);
}

TEST_F(RasterScreenTest, CharactersOutsideTheFontDrawBlankCells) {
  // If 'A' had no ink either, comparing with blank cells would prove nothing.
  ASSERT_NE(cell_glyph('A'), Glyph{});
  paint(2);
  s.set_text_color(15);
  s.set_text_position(5, 10);
  // A control character, 0x7f, a byte above 127, which is negative where char is signed, and a
  // plain space. All four still take up a cell.
  s.out_text("\x01\x7f\xc9 ");
  for (int column = 10; column < 14; ++column) expect_cell(5, column, ' ', 15);
  EXPECT_EQ(count(15), 0);
}

TEST_F(RasterScreenTest, TextStopsAtColumn80WithoutWrapping) {
  paint(1);
  s.set_text_color(14);
  s.set_text_position(3, 79);
  s.out_text("XYZW");
  expect_cell(3, 79, 'X', 14);
  expect_cell(3, 80, 'Y', 14);
  // Z and W would fall beyond column 80. The count shows that they were dropped and did not
  // continue at the start of the next row.
  EXPECT_EQ(count(1), screen_width * screen_height - 2 * 8 * 14);
  // Text carries on from where the last text ended.
  s.set_text_position(4, 1);
  s.out_text("ab");
  s.out_text("c");
  expect_cell(4, 3, 'c', 14);
}

TEST(VideoMode, OnlyMode16OnAnEgaOrVga) {
  auto vga = std::make_unique<VgaScreen>();
  EXPECT_EQ(vga->config().mode, 3);
  // A refused mode leaves the current one in place.
  EXPECT_FALSE(vga->set_video_mode(12));
  EXPECT_EQ(vga->config().mode, 3);
  // A pixel is set before the mode change so that the clearing can be seen.
  vga->set_color(7);
  vga->set_pixel(1, 1);
  ASSERT_TRUE(vga->set_video_mode(graphics_mode));
  const VideoConfig c = vga->config();
  EXPECT_EQ(c.mode, 16);
  EXPECT_EQ(c.xpixels, 640);
  EXPECT_EQ(c.ypixels, 350);
  EXPECT_EQ(c.adapter, Adapter::vga);
  EXPECT_EQ(vga->get_pixel(1, 1), 0) << "entering the mode clears the screen";
  vga->restore_video_mode();
  EXPECT_EQ(vga->config().mode, 3);

  auto none = std::make_unique<NoScreen>();
  EXPECT_FALSE(none->set_video_mode(graphics_mode));
  EXPECT_EQ(none->config().mode, 3);
  EXPECT_EQ(none->config().adapter, Adapter::other);
}

}  // namespace
}  // namespace quorvan::platform
