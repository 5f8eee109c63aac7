// Test support: the README's sample session, run by the built quorvan in a
// directory of its own: the bundled map layout, station list and mask
// there, the input files read from drive C (the bundled data), the
// answers from data/demo.answers.
#pragma once

#include <filesystem>

#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace quorvan::testing {

inline const std::filesystem::path sample_data = std::filesystem::path(QUORVAN_SOURCE_DIR) / "data";
// What the session wrote when it was recorded.
inline const std::filesystem::path sample_golden =
    std::filesystem::path(QUORVAN_SOURCE_DIR) / "tests" / "golden" / "sample_session";

class SampleSessionDirectory : public TempDir {
 public:
  SampleSessionDirectory() {
    for (const char* name : {"TAPE71.DAT", "station.lst", "statmask.bmp"})
      std::filesystem::copy_file(sample_data / name, *this / name);
  }
};

// The session in `dir`, the screen as `options` sets QUORVAN_SCREEN; no
// drive or command-interpreter settings of the caller's.
inline ProcessResult run_sample_session(const SampleSessionDirectory& dir, ProcessOptions options) {
  options.cwd = dir.path();
  options.env["QUORVAN_DRIVE_C"] = sample_data.string();
  for (const char* name : {"COMSPEC", "QUORVAN_DRIVE_A", "QUORVAN_DRIVE_B"})
    options.unset_env.emplace_back(name);
  return run_process(QUORVAN_BINARY, {}, read_bytes(sample_data / "demo.answers"), options);
}

}  // namespace quorvan::testing
