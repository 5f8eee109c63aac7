// The sample session in a window on a private X server, as its user sees
// it: at each key wait the window, divided by its scale factor, shows pixel
// for pixel the screen that the png backend writes at the same wait, and
// the run ends as it does with the png backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/screen_selection.h"
#include "tests/support/png_read.h"
#include "tests/support/process.h"
#include "tests/support/sample_session.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_session.h"
#include "tests/support/x_display.h"

namespace quorvan::testing {
namespace {

namespace fs = std::filesystem;

TEST(WindowSession, EachKeyWaitShowsThePngBackendsScreen) {
  if (!platform::window_screen_built()) GTEST_SKIP() << "built without SDL2";
  for (const char* tool : {"Xvfb", "xdotool", "xwd"})
    if (!on_path(tool)) GTEST_SKIP() << "needs Xvfb, xdotool and xwd";

  SampleSessionDirectory png_dir;
  ProcessOptions png_options;
  png_options.env["QUORVAN_SCREEN"] = "png:screens";
  const ProcessResult png = run_sample_session(png_dir, png_options);
  ASSERT_EQ(png.status, 1) << png.err;
  std::vector<PngContent> screens;
  for (const char* name :
       {"screen-0001.png", "screen-0002.png", "screen-0003.png", "screen-0004.png"})
    screens.push_back(read_png(png_dir / "screens" / name));
  EXPECT_FALSE(fs::exists(png_dir / "screens" / "screen-0005.png"));

  // Twice the raster fits 1280 x 1024: the window is scaled by 2.
  Xvfb server("1280x1024");
  ASSERT_NE(server.display(), "") << "Xvfb did not start";
  SampleSessionDirectory window_dir;
  ProcessOptions window_options;
  window_options.env["QUORVAN_SCREEN"] = "window";
  window_options.env["DISPLAY"] = server.display();
  window_options.unset_env = {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"};
  ProcessResult window;
  std::thread run([&] { window = run_sample_session(window_dir, window_options); });
  const std::string unseen = play_window_session(server.display(), screens);
  // A wait that no key will end: taking the server away ends the run.
  if (!unseen.empty()) server.stop();
  run.join();

  EXPECT_EQ(unseen, "");
  EXPECT_EQ(window.status, 1) << window.err;
  EXPECT_EQ(window.err, png.err);
  EXPECT_EQ(window.out, png.out);
  for (const char* name : {"QUORVN.OUT", "DISPLAY.OUT", "READ.DAT"})
    EXPECT_EQ(read_bytes(window_dir / name), read_bytes(png_dir / name)) << name;
  EXPECT_FALSE(fs::exists(window_dir / "screens"));
}

}  // namespace
}  // namespace quorvan::testing
