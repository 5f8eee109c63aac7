#include "platform/files.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/temp_dir.h"

namespace quorvan::platform {
namespace {

namespace fs = std::filesystem;
using quorvan::testing::InDirectory;
using quorvan::testing::TempDir;
using quorvan::testing::write_bytes;

class FindFile : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "cdir" / "Sub");
    fs::create_directories(dir / "SUB2");
    write_bytes(dir / "data.txt", "x");
    write_bytes(dir / "cdir" / "trid.dat", "x");
    write_bytes(dir / "cdir" / "Sub" / "x.dat", "x");
    write_bytes(dir / "Mix.dat", "x");
    write_bytes(dir / "MIX.DAT", "x");
    ::setenv("QUORVAN_DRIVE_C", (dir / "cdir").c_str(), 1);
    ::unsetenv("QUORVAN_DRIVE_D");
  }
  void TearDown() override { ::unsetenv("QUORVAN_DRIVE_C"); }

  TempDir dir;
  InDirectory here{dir.path()};
};

TEST_F(FindFile, MapsDrivesBackslashesAndCase) {
  const fs::path c = dir / "cdir";
  struct Case {
    std::string_view name;
    fs::path path;
    Found found;
  };
  const Case cases[] = {
      {"DATA.TXT     ", "data.txt", Found::file},
      {"  data.txt", "data.txt", Found::file},
      {"c:TRID.DAT", c / "trid.dat", Found::file},
      {"C:trid.dat   ", c / "trid.dat", Found::file},
      {"C:\\SUB\\X.DAT", c / "Sub" / "x.dat", Found::file},
      {"c:sub/x.dat", c / "Sub" / "x.dat", Found::file},
      {"C:", c, Found::directory},
      {"C:NEW.DAT", c / "NEW.DAT", Found::nothing},
      {"d:data.txt", "data.txt", Found::file},  // no variable: current directory
      {".\\sub2\\New.Dat", fs::path(".") / "SUB2" / "New.Dat", Found::nothing},
      {"missing\\Deeper\\x", fs::path("missing") / "Deeper" / "x", Found::nothing},
      {"sub2", "SUB2", Found::directory},
      {"Mix.dat", "Mix.dat", Found::file},  // the exact name wins
      {"mix.DAT", "MIX.DAT", Found::file},  // else the first in byte order
      {std::string_view("data.txt\0x", 10), "", Found::nothing},
  };
  for (const Case& k : cases) {
    const HostFile f = find_file(k.name);
    if (k.path.empty()) {
      EXPECT_EQ(f.found, Found::nothing) << k.name;
      continue;
    }
    EXPECT_EQ(f.path, k.path) << k.name;
    EXPECT_EQ(f.found, k.found) << k.name;
  }
}

TEST_F(FindFile, RootedNameWithoutDriveIsAnAbsolutePath) {
  const HostFile f = find_file((dir / "CDIR" / "TRID.DAT").string());
  EXPECT_EQ(f.path, dir / "cdir" / "trid.dat");
  EXPECT_EQ(f.found, Found::file);
}

TEST(FileOpen, CreateNewRefusesAnExistingNameAndExistingNeedsTheFile) {
  TempDir dir;
  write_bytes(dir / "taken", "keep");
  EXPECT_FALSE(File::open(dir / "taken", OpenMode::create_new));
  EXPECT_EQ(quorvan::testing::read_bytes(dir / "taken"), "keep");
  EXPECT_FALSE(File::open(dir / "absent", OpenMode::existing));
  EXPECT_FALSE(fs::exists(dir / "absent"));
  EXPECT_TRUE(File::open(dir / "taken", OpenMode::create_empty));
  EXPECT_EQ(quorvan::testing::read_bytes(dir / "taken"), "");
}

}  // namespace
}  // namespace quorvan::platform
