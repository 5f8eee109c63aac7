#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/screen_selection.h"
#include "tests/support/x_display.h"

namespace quorvan::platform {
namespace {

using testing::on_path;
using testing::shell;
using testing::Xvfb;

class WindowScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
      const char* value = std::getenv(name);
      saved_env.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    if (!window_screen_built()) GTEST_SKIP() << "built without SDL2";
    if (!on_path("Xvfb") || !on_path("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  }

  // Starts a server and opens the screen on it as QUORVAN_SCREEN asks.
  std::unique_ptr<Screen> open(const std::string& geometry, ScreenChoice::Backend backend) {
    server.emplace(geometry);
    if (server->display().empty()) {
      ADD_FAILURE() << "Xvfb did not start";
      return nullptr;
    }
    setenv("DISPLAY", server->display().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    std::string error;
    auto s = open_screen(ScreenChoice{backend, {}}, error);
    EXPECT_TRUE(s) << error;
    return s;
  }

  void TearDown() override {
    for (const auto& [name, value] : saved_env) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }

  // The id of the visible window of the screen, or nothing.
  std::string visible_window() { return testing::visible_window(server->display()); }

  // Waits for a key while `command` runs beside; gives the seconds waited.
  // Should nothing end the wait, the server is taken away after 20 s.
  double wait_key_while(Screen& screen, const std::string& command) {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread beside([&] {
      shell(command);
      std::unique_lock lock(m);
      if (!cv.wait_for(lock, std::chrono::seconds(20), [&] { return done; })) {
        ADD_FAILURE() << "the wait did not end";
        server->stop();
      }
    });
    const auto start = std::chrono::steady_clock::now();
    screen.wait_key();
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    {
      std::lock_guard lock(m);
      done = true;
    }
    cv.notify_one();
    beside.join();
    return waited.count();
  }

  std::optional<Xvfb> server;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_env;
};

TEST_F(WindowScreenTest, WindowShowsInGraphicsModeAndAKeyEndsTheWait) {
  auto screen = open("1280x1024", ScreenChoice::Backend::window);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->config().adapter, Adapter::vga);
  EXPECT_EQ(visible_window(), "") << "hidden until the graphics mode";

  ASSERT_TRUE(screen->set_video_mode(graphics_mode));
  EXPECT_EQ(screen->config().mode, graphics_mode);
  const std::string window = visible_window();
  ASSERT_NE(window, "");
  // 1280 x 1024 fits the raster twice over across and down.
  EXPECT_NE(shell("xdotool getwindowgeometry " + window).second.find("Geometry: 1280x700"), std::string::npos);
  // Shift alone is no key press.
  EXPECT_GE(wait_key_while(*screen, "xdotool windowfocus --sync " + window + " key shift sleep 0.5 key space"),
            0.4);

  screen->restore_video_mode();
  EXPECT_EQ(screen->config().mode, 3);
  EXPECT_EQ(visible_window(), "") << "hidden again in the text mode";
}

TEST_F(WindowScreenTest, ClosingTheWindowCountsAsAKeyOnce) {
  if (!on_path("python3")) GTEST_SKIP() << "needs python3";
  auto screen = open("1280x1024", ScreenChoice::Backend::window);
  ASSERT_TRUE(screen);
  ASSERT_TRUE(screen->set_video_mode(graphics_mode));
  const std::string window = visible_window();
  ASSERT_NE(window, "");
  wait_key_while(*screen, "python3 " QUORVAN_SOURCE_DIR "/tests/platform/close_window.py " + window);
  screen->restore_video_mode();

  // The next map's wait is not ended by what is left of the close.
  ASSERT_TRUE(screen->set_video_mode(graphics_mode));
  EXPECT_GE(wait_key_while(*screen, "sleep 1; xdotool windowfocus --sync " + window + " key space"), 0.9);
}

TEST_F(WindowScreenTest, AutomaticTakesTheWindowWhenADisplayIsReachable) {
  auto screen = open("800x600", ScreenChoice::Backend::automatic);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->config().adapter, Adapter::vga);
  ASSERT_TRUE(screen->set_video_mode(graphics_mode));
  const std::string window = visible_window();
  ASSERT_NE(window, "");
  // Too small for twice the raster: shown at its own size.
  EXPECT_NE(shell("xdotool getwindowgeometry " + window).second.find("Geometry: 640x350"), std::string::npos);
}

}  // namespace
}  // namespace quorvan::platform
