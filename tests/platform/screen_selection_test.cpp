/*
 * Checks how the QUORVAN_SCREEN setting leads to a screen. parse_screen_choice turns the text into
 * a backend and, for PNG, a directory; open_screen opens such a choice; select_screen starts from
 * the environment and returns either a screen or null with a message for the user. The tests set
 * the display variables through ScopedEnv for the length of a scope, where a null value stands for
 * an unset variable, so the outcome does not depend on the desktop they run on.
 */
#include "platform/screen_selection.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/scoped_env.h"

namespace quorvan::platform {
namespace {

using Backend = ScreenChoice::Backend;

using quorvan::testing::ScopedEnv;

TEST(ScreenChoice, NamesOfTheBackends) {
  struct Case {
    std::optional<std::string_view> value;
    Backend backend;
    const char* png_directory;
  };
  // A missing value means automatic, whereas an empty string is refused below. Everything after
  // "png:" is the directory, blanks included.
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
  // Names must match exactly, in case and without extra blanks, and png needs both the colon and a
  // directory.
  for (const char* bad : {"", "png:", "png", "Window", "NONE", " none", "sdl", "png shots"}) {
    EXPECT_FALSE(parse_screen_choice(bad)) << '"' << bad << '"';
  }
}

// The message for the user when a value is refused; empty when it is taken.
std::string refusal_of_setting() {
  std::string refusal;
  const auto screen = select_screen(refusal);
  // A message is present exactly when there is no screen, so either one can serve as the test for
  // failure.
  EXPECT_EQ(screen == nullptr, !refusal.empty());
  return refusal;
}

TEST(ScreenSelection, UnknownValueIsRefused) {
  ScopedEnv screen("QUORVAN_SCREEN", "vga");
  EXPECT_TRUE(refusal_of_setting().starts_with("QUORVAN_SCREEN=vga: not a screen"));
}

TEST(ScreenSelection, WindowThatCannotBeOpenedIsRefused) {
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
    // Without this a Wayland session on the machine would still be visible in the environment.
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
    // An explicit request for a window does not fall back to another screen; only the automatic
    // choice does that.
    EXPECT_TRUE(refusal_of_setting().starts_with("QUORVAN_SCREEN=window: no window"));
  }
}

TEST(ScreenSelection, NoneReportsAnAdapterThatIsNeitherEgaNorVga) {
  ScopedEnv screen("QUORVAN_SCREEN", "none");
  std::string refusal;
  const auto chosen = select_screen(refusal);
  ASSERT_TRUE(chosen) << refusal;
  // The choice succeeds and still yields a screen object. Callers learn from the adapter and the
  // refused graphics mode that nothing can be drawn.
  EXPECT_EQ(chosen->config().adapter, Adapter::other);
  EXPECT_FALSE(chosen->set_video_mode(graphics_mode));
}

TEST(ScreenSelection, PngIsAVga) {
  ScopedEnv screen("QUORVAN_SCREEN", "png:shots");
  std::string refusal;
  const auto chosen = select_screen(refusal);
  ASSERT_TRUE(chosen) << refusal;
  EXPECT_EQ(chosen->config().adapter, Adapter::vga);
}

TEST(ScreenSelection, AutomaticWithoutAReachableDisplayIsNone) {
  // The cast gives both elements the type const char*; a bare nullptr has a type of its own and
  // the list could not be deduced.
  for (const char* display : {static_cast<const char*>(nullptr), ":9999"}) {
    SCOPED_TRACE(display ? display : "(unset)");
    ScopedEnv x11("DISPLAY", display);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    std::string error;
    // A default ScreenChoice is the automatic one. Calling open_screen directly keeps any
    // QUORVAN_SCREEN of the surrounding environment out of the result. The unreachable display
    // :9999 that makes "window" fail gives a usable object here.
    const auto chosen = open_screen(ScreenChoice{}, error);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->config().adapter, Adapter::other);
  }
}

}  // namespace
}  // namespace quorvan::platform
