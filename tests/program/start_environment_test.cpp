// What a run's environment makes of its start, as status and standard
// error: which screen QUORVAN_SCREEN gives (an empty value is unset), what
// a window that cannot be had says, with no complaint of a library beside
// it, and which file a failed open names, as typed and as found.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/screen_selection.h"
#include "tests/support/process.h"
#include "tests/support/regex.h"
#include "tests/support/temp_dir.h"
#include "tests/support/x_display.h"

namespace quorvan::testing {
namespace {

namespace fs = std::filesystem;

std::string regex_quoted(const std::string& text) {
  return std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
}

TEST(StartEnvironment, StatusAndStandardError) {
  // A server of its own for the rows that need a reachable display.
  std::optional<Xvfb> server;
  if (platform::window_screen_built() && on_path("Xvfb")) server.emplace("800x600");
  const bool reachable = server && !server->display().empty();

  enum class Needs { nothing, window, server };
  struct Case {
    const char* what;
    std::map<std::string, std::string> env;  // "SERVER" stands for the server's display
    Needs needs;
    bool layout_file;
    const char* answers;
    int status;
    std::string err;  // a regular expression; "<dir>" stands for the run's directory
  };
  const std::string no_layout_file =
      "run-time error 2015 in QUORVAN \\(line [0-9]+\\): file not found \\(status OLD\\): "
      "TAPE71\\.DAT \\(resolved to <dir>/TAPE71\\.DAT\\)\n";
  const std::string no_window = "QUORVAN_SCREEN=window: no window can be opened: ";
  const Case cases[] = {
      {"nothing set", {}, Needs::nothing, false, "", 255, no_layout_file},
      {"an empty value is unset", {{"QUORVAN_SCREEN", ""}}, Needs::nothing, false, "", 255,
       no_layout_file},
      {"not a screen", {{"QUORVAN_SCREEN", "vga"}}, Needs::nothing, false, "", 2,
       "QUORVAN_SCREEN=vga: not a screen; use window, png:DIR, none or auto\n"},
      {"auto, no server on DISPLAY", {{"QUORVAN_SCREEN", "auto"}, {"DISPLAY", ":9999"}},
       Needs::nothing, false, "", 255, no_layout_file},
      {"window, no server on DISPLAY", {{"QUORVAN_SCREEN", "window"}, {"DISPLAY", ":9999"}},
       Needs::window, false, "", 2, no_window + "cannot reach the X display :9999 \\(.*\\)\n"},
      {"window, no display named", {{"QUORVAN_SCREEN", "window"}}, Needs::window, false, "", 2,
       no_window + "no display is named \\(DISPLAY and WAYLAND_DISPLAY are not set\\)\n"},
      {"window on DISPLAY", {{"QUORVAN_SCREEN", "window"}, {"DISPLAY", "SERVER"}}, Needs::server,
       false, "", 255, no_layout_file},
      {"drive C a missing directory",
       {{"QUORVAN_SCREEN", "none"}, {"QUORVAN_DRIVE_C", "<dir>/missing"}}, Needs::nothing, true,
       "\n\n\n\n\n\n", 255,
       "file not found \\(status OLD\\): C:TANID\\.DAT "
       "\\(resolved to <dir>/missing/TANID\\.DAT\\)\n"
       "run-time error -1 in INPUT1 \\(line [0-9]+\\): end of file encountered\n"},
  };
  for (const Case& k : cases) {
    // Rows that the build or the machine cannot run are left out.
    if (k.needs == Needs::window && !platform::window_screen_built()) continue;
    if (k.needs == Needs::server && !reachable) continue;
    TempDir dir;
    if (k.layout_file)
      fs::copy_file(fs::path(QUORVAN_SOURCE_DIR) / "data" / "TAPE71.DAT", dir / "TAPE71.DAT");
    ProcessOptions options;
    options.cwd = dir.path();
    // XDG_RUNTIME_DIR unset: where Wayland is tried, its library complains.
    options.unset_env = {"QUORVAN_SCREEN", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR",
                         "SDL_VIDEODRIVER", "COMSPEC", "QUORVAN_DRIVE_C"};
    for (const auto& [name, value] : k.env) {
      options.env[name] = value == "SERVER" ? server->display()
                                            : std::regex_replace(value, std::regex("<dir>"),
                                                                 dir.path().string());
    }
    const ProcessResult r = run_process(QUORVAN_BINARY, {}, k.answers, options);
    EXPECT_EQ(r.status, k.status) << k.what;
    const std::string err =
        std::regex_replace(k.err, std::regex("<dir>"), regex_quoted(dir.path().string()));
    EXPECT_TRUE(std::regex_match(r.err, std::regex(err))) << k.what << ": " << r.err;
  }
}

}  // namespace
}  // namespace quorvan::testing
