/*
 * Runs one shell command through run_process to check input, working directory, both outputs and
 * exit status together.
 */
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace quorvan::testing {
namespace {

TEST(ProcessSupport, PassesInputAndCollectsOutputAndStatus) {
  TempDir dir;
  ProcessOptions options;
  options.cwd = dir.path();
  const auto r =
      run_process("/bin/sh", {"-c", "cat; echo oops >&2; pwd; exit 3"}, "abc\n", options);
  EXPECT_EQ(r.status, 3);
  // pwd prints the resolved directory, so symbolic links in the temporary path are resolved here
  // too.
  EXPECT_EQ(r.out, "abc\n" + std::filesystem::canonical(dir.path()).string() + "\n");
  EXPECT_EQ(r.err, "oops\n");
}

}  // namespace
}  // namespace quorvan::testing
