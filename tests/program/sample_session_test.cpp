// The README's sample session, held against its recorded outputs: the
// console, the print file, the data file and READ.DAT byte for byte, the
// screen maps pixel for pixel (decoded, so that PNG encoder settings alone
// do not matter).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/png_read.h"
#include "tests/support/process.h"
#include "tests/support/sample_session.h"
#include "tests/support/temp_dir.h"

namespace quorvan::testing {
namespace {

namespace fs = std::filesystem;

const fs::path& golden = sample_golden;

TEST(SampleSession, EveryOutputIsAsRecorded) {
  SampleSessionDirectory dir;
  ProcessOptions options;
  options.env["QUORVAN_SCREEN"] = "png:screens";
  const auto r = run_sample_session(dir, options);

  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, read_bytes(golden / "console.err"));
  EXPECT_EQ(r.out, read_bytes(golden / "console.out"));
  for (const char* name : {"QUORVN.OUT", "DISPLAY.OUT", "READ.DAT"})
    EXPECT_EQ(read_bytes(dir / name), read_bytes(golden / name)) << name;

  int screens = 0;
  for (const auto& entry : fs::directory_iterator(dir / "screens")) {
    ++screens;
    const fs::path recorded = golden / entry.path().filename();
    ASSERT_TRUE(fs::exists(recorded)) << entry.path();
    const PngContent got = read_png(entry.path());
    const PngContent want = read_png(recorded);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
    EXPECT_TRUE(got.pixels == want.pixels) << entry.path().filename();
    ASSERT_EQ(got.palette.size(), want.palette.size());
    for (std::size_t i = 0; i < got.palette.size(); ++i) {
      EXPECT_EQ(got.palette[i].red, want.palette[i].red);
      EXPECT_EQ(got.palette[i].green, want.palette[i].green);
      EXPECT_EQ(got.palette[i].blue, want.palette[i].blue);
    }
  }
  EXPECT_EQ(screens, 4);
}

}  // namespace
}  // namespace quorvan::testing
