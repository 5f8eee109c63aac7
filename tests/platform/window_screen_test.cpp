#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/screen_selection.h"

extern char** environ;

namespace quorvan::platform {
namespace {

bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / program;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Standard output of a shell command, and whether it exited with 0.
std::pair<bool, std::string> run(const std::string& command) {
  std::string out;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {false, out};
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  return {pclose(pipe) == 0, out};
}

// A virtual X server of its own for one test, on a display number it picks.
class Xvfb {
 public:
  explicit Xvfb(const std::string& geometry) {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = geometry + "x24";
    // -terminate: a server whose test died goes when its last client does.
    std::vector<const char*> argv{"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                                  "-nolisten", "tcp", "-terminate", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const bool started = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv.data()),
                                      environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (!started) pid_ = -1;
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    while (started && poll(&ready, 1, 10000) > 0) {
      char c;
      if (read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~Xvfb() { stop(); }
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  const std::string& display() const { return display_; }
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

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
  std::string visible_window() {
    std::string id = run("xdotool search --onlyvisible --name '^QUORVAN$'").second;
    if (!id.empty()) id.pop_back();
    return id;
  }

  // Waits for a key while `command` runs beside; gives the seconds waited.
  // Should nothing end the wait, the server is taken away after 20 s.
  double wait_key_while(Screen& screen, const std::string& command) {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread beside([&] {
      run(command);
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
  EXPECT_NE(run("xdotool getwindowgeometry " + window).second.find("Geometry: 1280x700"), std::string::npos);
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
  EXPECT_NE(run("xdotool getwindowgeometry " + window).second.find("Geometry: 640x350"), std::string::npos);
}

}  // namespace
}  // namespace quorvan::platform
