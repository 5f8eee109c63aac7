/*
 * Turns the value of QUORVAN_SCREEN into a screen in two steps: the text is parsed into a choice,
 * and the choice is then opened. A value that does not parse and an asked-for window that cannot
 * be opened both end in null, with one message form that names the variable and its value. The
 * automatic choice does not fail: it ends at the screen that shows nothing.
 */
#include "platform/screen_selection.h"

#include <cstdlib>

#include "platform/environment.h"
#include "platform/no_screen.h"
#include "platform/png_screen.h"
#include "platform/window_screen.h"

namespace quorvan::platform {
namespace {

constexpr const char* variable = "QUORVAN_SCREEN";

bool display_named() {
  return environment_value("DISPLAY") || environment_value("WAYLAND_DISPLAY");
}

std::unique_ptr<Screen> open_window(std::string& error) {
#ifdef QUORVAN_WINDOW_SCREEN
  return open_window_screen(error);
#else
  error = "this build has no window backend (it was built without SDL2)";
  return nullptr;
#endif
}

std::string refused(std::string_view value, std::string_view why) {
  return std::string(variable) + '=' + std::string(value) + ": " + std::string(why);
}

}  // namespace

std::optional<ScreenChoice> parse_screen_choice(std::optional<std::string_view> value) {
  using Backend = ScreenChoice::Backend;
  constexpr std::string_view png_prefix = "png:";
  if (!value || *value == "auto") return ScreenChoice{Backend::automatic, {}};
  if (*value == "window") return ScreenChoice{Backend::window, {}};
  if (*value == "none") return ScreenChoice{Backend::none, {}};
  // The size test refuses a bare "png:", which would give an empty directory; "png:out" gives the
  // directory "out".
  if (value->starts_with(png_prefix) && value->size() > png_prefix.size()) {
    return ScreenChoice{Backend::png, std::filesystem::path(value->substr(png_prefix.size()))};
  }
  return std::nullopt;
}

bool window_screen_built() {
#ifdef QUORVAN_WINDOW_SCREEN
  return true;
#else
  return false;
#endif
}

std::unique_ptr<Screen> open_screen(const ScreenChoice& choice, std::string& error) {
  switch (choice.backend) {
    case ScreenChoice::Backend::window:
      return open_window(error);
    case ScreenChoice::Backend::png:
      return std::make_unique<PngScreen>(choice.png_directory);
    case ScreenChoice::Backend::none:
      break;
    case ScreenChoice::Backend::automatic:
      if (window_screen_built() && display_named()) {
        // The reason is dropped here: with the automatic choice a window that fails to open leads
        // on to no screen, not to a refusal.
        std::string unreachable;
        if (auto window = open_window(unreachable)) return window;
      }
      break;
  }
  return std::make_unique<NoScreen>();
}

std::unique_ptr<Screen> select_screen(std::string& refusal) {
  const std::optional<std::string_view> value = environment_value(variable);
  const auto choice = parse_screen_choice(value);
  // An unset variable parses as automatic, so a missing choice means that value holds text and may
  // be dereferenced.
  if (!choice) {
    refusal = refused(*value, "not a screen; use window, png:DIR, none or auto");
    return nullptr;
  }
  std::string error;
  auto chosen = open_screen(*choice, error);
  // Null comes from an explicit window choice alone, so value is set here too.
  if (!chosen) refusal = refused(*value, "no window can be opened: " + error);
  return chosen;
}

}  // namespace quorvan::platform
