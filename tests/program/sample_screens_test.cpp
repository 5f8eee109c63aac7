// The README's sample command, tools/run-sample.sh, with every screen: the
// session ends normally and leaves the recorded files whether the maps go
// to PNG files, to a window (the test pressing its keys) or nowhere (the
// answers then carry an Enter after each failure message).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/screen_selection.h"
#include "tests/support/png_read.h"
#include "tests/support/process.h"
#include "tests/support/regex.h"
#include "tests/support/sample_session.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_session.h"
#include "tests/support/x_display.h"

namespace quorvan::testing {
namespace {

namespace fs = std::filesystem;

const fs::path& golden = sample_golden;
const char* const screen_names[] = {"screen-0001.png", "screen-0002.png", "screen-0003.png",
                                    "screen-0004.png"};

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(SampleScript, EveryScreenEndsTheSessionWithTheRecordedFiles) {
  std::optional<Xvfb> server;
  // The server stays empty unless the window backend is built in and all three tools are on the
  // path; the window rows are then skipped and the others still run.
  if (platform::window_screen_built() && on_path("Xvfb") && on_path("xdotool") && on_path("xwd"))
    server.emplace("1280x1024");
  const bool reachable = server && !server->display().empty();
  // The recorded screens serve twice: the window rows hand them to play_window_session, the PNG
  // rows compare the written files with them.
  std::vector<PngContent> screens;
  for (const char* name : screen_names) screens.push_back(read_png(golden / name));

  const std::string done = "Execution terminated :  JOB COMPLETED \n";
  const std::string in_window =
      "The screen maps show in a window: press a key in it to go on\\.\n";
  struct Case {
    const char* what;
    std::map<std::string, std::string> env;  // "SERVER" stands for the server's display
    bool needs_server;
    const char* png_directory;  // where the screens go, if to PNG files
    // Four where no screen can be shown, one wait for each of the four maps; zero where the maps
    // reach files or a window.
    std::size_t enter_waits;
    // Matched against the whole error stream, so one extra line fails the row; literal full stops
    // are therefore escaped.
    std::string err;  // a regular expression
  };
  const Case cases[] = {
      {"unset", {}, false, "screens", 0, done},
      {"empty", {{"QUORVAN_SCREEN", ""}}, false, "screens", 0, done},
      {"png:shots", {{"QUORVAN_SCREEN", "png:shots"}}, false, "shots", 0, done},
      {"none", {{"QUORVAN_SCREEN", "none"}}, false, nullptr, 4, done},
      {"auto, no display", {{"QUORVAN_SCREEN", "auto"}}, false, nullptr, 4, done},
      // The window is refused before anything is read: auto goes on as none.
      {"auto, no server on DISPLAY", {{"QUORVAN_SCREEN", "auto"}, {"DISPLAY", ":9999"}}, false,
       nullptr, 4,
       in_window + "QUORVAN_SCREEN=window: no window can be opened: .*\n"
                   "No window: QUORVAN_SCREEN=auto goes on as none\\.\n" + done},
      {"window", {{"QUORVAN_SCREEN", "window"}, {"DISPLAY", "SERVER"}}, true, nullptr, 0,
       in_window + done},
      {"auto on DISPLAY", {{"QUORVAN_SCREEN", "auto"}, {"DISPLAY", "SERVER"}}, true, nullptr, 0,
       in_window + done},
  };
  for (const Case& k : cases) {
    if (k.needs_server && !reachable) continue;  // no window to be had here
    SCOPED_TRACE(k.what);
    TempDir tmp;
    ProcessOptions options;
    // The script's scratch directory lands in this fresh directory, which is how the checks below
    // find it.
    options.env["TMPDIR"] = tmp.path().string();
    options.env["QUORVAN_BUILD_DIR"] = QUORVAN_BUILD_DIR;
    // Values inherited from the caller would change what a row tests: "unset" needs QUORVAN_SCREEN
    // to be really absent. The row's own values are added after this.
    options.unset_env = {"QUORVAN_SCREEN", "DISPLAY",  "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                         "COMSPEC",        "QUORVAN_DRIVE_A", "QUORVAN_DRIVE_B"};
    for (const auto& [name, value] : k.env)
      options.env[name] = value == "SERVER" ? server->display() : value;
    options.timeout_seconds = 100;
    const std::string script = std::string(QUORVAN_SOURCE_DIR) + "/tools/run-sample.sh";
    ProcessResult r;
    std::string unseen;
    // The run blocks at each key wait, so it goes on a second thread while this one presses the
    // keys. The thread writes r, which may be read only after the join.
    if (k.needs_server) {
      std::thread run([&] { r = run_process("/bin/sh", {script}, "", options); });
      unseen = play_window_session(server->display(), screens);
      run.join();
    } else {
      r = run_process("/bin/sh", {script}, "", options);
    }
    // Rows without a window leave this empty, so the check bears on the window rows alone.
    EXPECT_EQ(unseen, "");

    // The script's own status is 0, although the program it runs ends with 1, which the script
    // reports in its output.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("quorvan ended with status 1 (1 is its normal end)"), std::string::npos);
    EXPECT_TRUE(std::regex_match(r.err, std::regex(k.err))) << r.err;
    EXPECT_EQ(count(r.out, "Press ENTER to continue. . ."), k.enter_waits);
    std::vector<fs::path> runs;
    for (const auto& entry : fs::directory_iterator(tmp.path())) runs.push_back(entry.path());
    // A fatal check, since front() on an empty vector is undefined; its failure also ends the
    // remaining rows.
    ASSERT_EQ(runs.size(), 1u);
    const fs::path& scratch = runs.front();
    for (const char* name : {"QUORVN.OUT", "DISPLAY.OUT", "READ.DAT"})
      EXPECT_EQ(read_bytes(scratch / name), read_bytes(golden / name)) << name;
    // Counted through all subdirectories, so a PNG file written outside the expected directory
    // also shows up.
    std::size_t pngs = 0;
    for (const auto& entry : fs::recursive_directory_iterator(scratch))
      pngs += entry.path().extension() == ".png";
    if (k.png_directory == nullptr) {
      EXPECT_EQ(pngs, 0u);
      continue;
    }
    EXPECT_EQ(pngs, 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      const PngContent got = read_png(scratch / k.png_directory / screen_names[i]);
      // Compared inside EXPECT_TRUE, so a mismatch names the screen without printing the pixel
      // vectors.
      EXPECT_TRUE(got.pixels == screens[i].pixels) << screen_names[i];
    }
  }
}

}  // namespace
}  // namespace quorvan::testing
