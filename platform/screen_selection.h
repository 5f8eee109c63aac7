// Which screen backend a run uses, from the value of QUORVAN_SCREEN.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/screen.h"

namespace quorvan::platform {

struct ScreenChoice {
  enum class Backend { automatic, window, png, none };
  Backend backend = Backend::automatic;
  std::filesystem::path png_directory;  // for png only
};

// Unset, "auto", "window", "png:DIR" (DIR not empty) or "none"; any other
// value gives nothing.
std::optional<ScreenChoice> parse_screen_choice(std::optional<std::string_view> value);

// Whether this build has the window backend (it needs SDL2).
bool window_screen_built();

// The screen a choice asks for. "automatic" takes the window when a
// graphical display is reachable, else none. Null, with the reason in
// `error`, when an asked-for window cannot be had.
std::unique_ptr<Screen> open_screen(const ScreenChoice& choice, std::string& error);

// The screen that QUORVAN_SCREEN asks for ("window", "png:DIR", "none",
// "auto" or unset). Null when the value is refused, with the message for
// the user in `refusal`.
std::unique_ptr<Screen> select_screen(std::string& refusal);

}  // namespace quorvan::platform
