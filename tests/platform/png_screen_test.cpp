/*
 * Draws on a PngScreen and checks the image files it leaves behind. Drawing changes only the
 * raster in memory; wait_key writes the raster out as the next numbered file, starting at
 * screen-0001.png, and returns without waiting for a key. The tests cover the contents and
 * numbering of the images, the directory they go to, and a directory that cannot be created.
 */
#include "platform/png_screen.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/palette.h"
#include "tests/support/png_read.h"

namespace quorvan::platform {
namespace {

namespace fs = std::filesystem;

using quorvan::testing::PngContent;
using quorvan::testing::read_png;

class PngScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The directory carries the name of the running test, so two tests do not share one. It is
    // emptied first because a run that was broken off may have left images there.
    dir = fs::path(::testing::TempDir()) /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir;
};

TEST_F(PngScreenTest, EachKeyWaitWritesTheScreenAsTheNextNumberedPaletteImage) {
  // None of these three levels exists, so the screen has to create the parents as well.
  const fs::path shots = dir / "not" / "yet" / "there";
  auto screen = std::make_unique<PngScreen>(shots);
  ASSERT_EQ(screen->config().adapter, Adapter::vga);
  ASSERT_TRUE(screen->set_video_mode(graphics_mode));
  // Sixteen bars of 40 pixels fill the width of 640; bar 5, for example, covers x = 200 to 239.
  for (int colour = 0; colour < 16; ++colour) {
    screen->set_color(colour);
    screen->fill_rect(colour * 40, 0, colour * 40 + 39, 349);
  }
  screen->set_text_color(15);
  screen->set_text_position(25, 1);
  screen->out_text("Press any key");
  screen->wait_key();
  // A copy is needed, because the clear and the new pixel change the raster before the first image
  // is read.
  const std::vector<std::uint8_t> first(screen->raster().pixels().begin(), screen->raster().pixels().end());
  screen->clear();
  screen->set_color(13);
  screen->set_pixel(639, 349);
  screen->wait_key();

  const PngContent one = read_png(shots / "screen-0001.png");
  EXPECT_EQ(one.width, 640U);
  EXPECT_EQ(one.height, 350U);
  EXPECT_EQ(one.bit_depth, 8);
  EXPECT_EQ(one.colour_type, PNG_COLOR_TYPE_PALETTE);
  ASSERT_EQ(one.palette.size(), 16U);
  for (std::size_t i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(one.palette[i].red, default_palette[i].red);
    EXPECT_EQ(one.palette[i].green, default_palette[i].green);
    EXPECT_EQ(one.palette[i].blue, default_palette[i].blue);
  }
  EXPECT_EQ(one.pixels, first);
  // Index 210 lies in the top row at x = 210, inside bar 5 and away from the text at the bottom.
  EXPECT_EQ(one.pixels[5 * 40 + 10], 5);

  const PngContent two = read_png(shots / "screen-0002.png");
  ASSERT_EQ(two.pixels.size(), 640U * 350U);
  EXPECT_EQ(two.pixels.back(), 13);
  // The single pixel at (639, 349) is the last of 224000; the rest must be 0, which shows that
  // neither bars nor text survived the clear.
  EXPECT_EQ(std::count(two.pixels.begin(), two.pixels.end(), 0), 640 * 350 - 1);
  EXPECT_FALSE(fs::exists(shots / "screen-0003.png"));
}

TEST_F(PngScreenTest, RelativeDirectoryIsTakenFromTheCurrentDirectory) {
  const fs::path before = fs::current_path();
  fs::current_path(dir);
  // The path is bound to the directory that is current at construction. By the time wait_key
  // writes, the process is back in the old directory.
  auto screen = std::make_unique<PngScreen>("shots");
  fs::current_path(before);
  screen->wait_key();
  EXPECT_TRUE(fs::is_regular_file(dir / "shots" / "screen-0001.png"));
}

TEST_F(PngScreenTest, UnwritableDirectoryIsReportedAndTheRunGoesOn) {
  // A regular file takes the place of the directory, so creating it fails whatever permissions the
  // user has.
  std::fclose(std::fopen((dir / "blocked").c_str(), "w"));
  auto screen = std::make_unique<PngScreen>(dir / "blocked");
  ::testing::internal::CaptureStderr();
  screen->wait_key();
  screen->wait_key();
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("screen-0001.png"), std::string::npos) << errors;
  // The number moves on after a failed write too, so the second message names the second image.
  EXPECT_NE(errors.find("screen-0002.png"), std::string::npos) << errors;
  EXPECT_TRUE(fs::is_regular_file(dir / "blocked"));
}

}  // namespace
}  // namespace quorvan::platform
