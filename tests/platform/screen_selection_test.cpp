#include "platform/screen_selection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace quorvan::platform {
namespace {

using Backend = ScreenChoice::Backend;

// Sets an environment variable (or unsets it, given nullptr) for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ScreenChoice, NamesOfTheBackends) {
  struct Case {
    std::optional<std::string_view> value;
    Backend backend;
    const char* png_directory;
  };
  const Case cases[] = {
      {std::nullopt, Backend::automatic, ""},
      {"auto", Backend::automatic, ""},
      {"window", Backend::window, ""},
      {"none", Backend::none, ""},
      {"png:shots", Backend::png, "shots"},
      {"png:/tmp/a b", Backend::png, "/tmp/a b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.value_or("(unset)"));
    const auto choice = parse_screen_choice(c.value);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->backend, c.backend);
    EXPECT_EQ(choice->png_directory, c.png_directory);
  }
  for (const char* bad : {"", "png:", "png", "Window", "NONE", " none", "sdl", "png shots"}) {
    EXPECT_FALSE(parse_screen_choice(bad)) << '"' << bad << '"';
  }
}

TEST(ScreenSelectionDeathTest, UnknownValueEndsTheRunWithStatus2) {
  ScopedEnv screen("QUORVAN_SCREEN", "vga");
  EXPECT_EXIT(select_screen(), ::testing::ExitedWithCode(2), "QUORVAN_SCREEN=vga: not a screen");
}

TEST(ScreenSelectionDeathTest, WindowThatCannotBeOpenedEndsTheRunWithStatus2) {
  ScopedEnv screen("QUORVAN_SCREEN", "window");
  struct Case {
    const char* display;
    const char* driver;
  };
  // No server there; and drivers that would show nothing, so the key wait
  // would never end.
  for (const Case c : {Case{":9999", "x11"}, Case{nullptr, "offscreen"}, Case{nullptr, "dummy"}}) {
    SCOPED_TRACE(c.driver);
    ScopedEnv display("DISPLAY", c.display);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
    EXPECT_EXIT(select_screen(), ::testing::ExitedWithCode(2), "QUORVAN_SCREEN=window: no window");
  }
}

TEST(ScreenSelection, NoneReportsAnAdapterThatIsNeitherEgaNorVga) {
  ScopedEnv screen("QUORVAN_SCREEN", "none");
  select_screen();
  EXPECT_EQ(platform::screen().config().adapter, Adapter::other);
  EXPECT_FALSE(platform::screen().set_video_mode(graphics_mode));
}

TEST(ScreenSelection, PngIsAVga) {
  ScopedEnv screen("QUORVAN_SCREEN", "png:shots");
  select_screen();
  EXPECT_EQ(platform::screen().config().adapter, Adapter::vga);
}

TEST(ScreenSelection, AutomaticWithoutAReachableDisplayIsNone) {
  for (const char* display : {static_cast<const char*>(nullptr), ":9999"}) {
    SCOPED_TRACE(display ? display : "(unset)");
    ScopedEnv x11("DISPLAY", display);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    std::string error;
    const auto chosen = open_screen(ScreenChoice{}, error);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->config().adapter, Adapter::other);
  }
}

}  // namespace
}  // namespace quorvan::platform
