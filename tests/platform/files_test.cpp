/*
 * Checks how file names in the DOS style are resolved to paths on the host, and how files are
 * opened. The FindFile fixture builds a small tree in a temporary directory, makes that directory
 * current and points drive C at a subdirectory; its tests pass names to find_file and compare both
 * the path and the kind of thing found. Several tests change directories between lookups, so an
 * answer kept from an earlier lookup would fail them. The last test covers the open modes of File
 * on their own.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/process.h"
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
    // The two names differ only in case, so they can exist side by side only on a file system that
    // tells case apart. The lookups of an ambiguous name depend on having both.
    write_bytes(dir / "Mix.dat", "x");
    write_bytes(dir / "MIX.DAT", "x");
    ::setenv("QUORVAN_DRIVE_C", (dir / "cdir").c_str(), 1);
    ::unsetenv("QUORVAN_DRIVE_D");
  }
  // The environment belongs to the whole process, so the drive setting is withdrawn before another
  // test runs.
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
  // Blanks around a name are dropped, a backslash separates directories like a slash, and each
  // part takes the spelling found on disk. From the first part that matches nothing the given
  // spelling stays: .\sub2\New.Dat becomes ./SUB2/New.Dat. With two candidates for mix.DAT,
  // MIX.DAT comes first because 'I' sorts before 'i' in byte order.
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
    // An empty path marks the name with a NUL byte inside, whose length of 10 is given explicitly
    // so that the view does not end at the NUL. Such a name must find nothing, and the path
    // returned with it is not checked.
    if (k.path.empty()) {
      EXPECT_EQ(f.found, Found::nothing) << k.name;
      continue;
    }
    EXPECT_EQ(f.path, k.path) << k.name;
    EXPECT_EQ(f.found, k.found) << k.name;
  }
}

TEST_F(FindFile, RootedNameWithoutDriveIsAnAbsolutePath) {
  // Only the last two parts differ in case from the disk. The result has the on-disk spelling, and
  // drive C plays no part although it is set.
  const HostFile f = find_file((dir / "CDIR" / "TRID.DAT").string());
  EXPECT_EQ(f.path, dir / "cdir" / "trid.dat");
  EXPECT_EQ(f.found, Found::file);
}

// Each step changes the directory as another program would, through the
// shell, and resolves a name at once, with no pause between them: what an
// earlier resolution learnt of the directory must not stand in the way.
TEST_F(FindFile, FollowsChangesMadeByOthersBetweenTwoResolutions) {
  struct Step {
    std::string change;  // a shell command; empty for none
    std::string_view name;
    fs::path path;
    Found found;
  };
  // The steps build on each other, so their order matters. CONTOUR.pt1 takes over from Contour.Pt1
  // because 'O' sorts before 'o', and once it is removed the lookup falls back to Contour.Pt1.
  // Directories are renamed, and also removed and created anew under the same name, with different
  // contents each time.
  const Step steps[] = {
      {"", ".\\contour.pt1", fs::path(".") / "contour.pt1", Found::nothing},
      {": > CONTOUR.PT1", ".\\contour.pt1", fs::path(".") / "CONTOUR.PT1", Found::file},
      {"mv CONTOUR.PT1 Contour.Pt1", ".\\contour.pt1", fs::path(".") / "Contour.Pt1", Found::file},
      {": > CONTOUR.pt1", ".\\contour.pt1", fs::path(".") / "CONTOUR.pt1", Found::file},
      {"rm CONTOUR.pt1", ".\\contour.pt1", fs::path(".") / "Contour.Pt1", Found::file},
      {"rm Contour.Pt1", ".\\contour.pt1", fs::path(".") / "contour.pt1", Found::nothing},
      {"mkdir WORK", "work\\a.dat", fs::path("WORK") / "a.dat", Found::nothing},
      {": > WORK/A.DAT", "work\\a.dat", fs::path("WORK") / "A.DAT", Found::file},
      {"mv WORK Work2", "work2\\a.dat", fs::path("Work2") / "A.DAT", Found::file},
      {"rm -r Work2 && mkdir Work2 && : > Work2/a.Dat", "work2\\a.dat", fs::path("Work2") / "a.Dat",
       Found::file},
      {"rm -r Work2 && mkdir WORK2", "work2\\a.dat", fs::path("WORK2") / "a.dat", Found::nothing},
      {"mkdir WORK2/SUB", "work2\\sub", fs::path("WORK2") / "SUB", Found::directory},
      {"mv WORK2/SUB Sub && : > Sub/X", "sub\\x", fs::path("Sub") / "X", Found::file},
      {"rm MIX.DAT", "mix.DAT", "Mix.dat", Found::file},
      {": > CONTOUR.PT1", ".\\contour.pt1", fs::path(".") / "CONTOUR.PT1", Found::file},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    if (!step.change.empty()) {
      // The commands use relative names and rely on the fixture's directory being current. A
      // failed command ends the test, since the later steps would start from the wrong state.
      const auto shell = quorvan::testing::run_process("/bin/sh", {"-c", step.change}, "");
      ASSERT_EQ(shell.status, 0) << shell.err;
    }
    // Once to learn the directory as it now is, once to resolve from that.
    for (int twice = 0; twice < 2; ++twice) {
      const HostFile f = find_file(step.name);
      EXPECT_EQ(f.path, step.path) << step.name;
      EXPECT_EQ(f.found, step.found) << step.name;
    }
  }
}

TEST_F(FindFile, FollowsChangesInEachOfManyDirectories) {
  // Every directory is first searched while it is empty, then one shell command puts a Z into all
  // twelve. The second round must find each new file, so the earlier misses may not be reused for
  // any of the directories.
  std::string create_all;
  for (int i = 0; i < 12; ++i) {
    const std::string d = "d" + std::to_string(i);
    fs::create_directory(dir / d);
    EXPECT_EQ(find_file(d + "\\z").found, Found::nothing) << d;
    create_all += ": > " + d + "/Z; ";
  }
  ASSERT_EQ(quorvan::testing::run_process("/bin/sh", {"-c", create_all}, "").status, 0);
  for (int i = 0; i < 12; ++i) {
    const std::string d = "d" + std::to_string(i);
    EXPECT_EQ(find_file(d + "\\z").path, fs::path(d) / "Z");
  }
}

TEST(FindFileAfterChdir, ResolvesInTheDirectoryThatIsNowCurrent) {
  const TempDir one;
  const TempDir two;
  write_bytes(one / "Name.TXT", "1");
  write_bytes(two / "NAME.txt", "2");
  // The second round returns to directories that were already searched. The same relative name has
  // to give Name.TXT in one and NAME.txt in the other each time, so a result may not be tied to
  // the name alone.
  for (int round = 0; round < 2; ++round) {
    {
      const InDirectory here(one.path());
      EXPECT_EQ(find_file("name.txt").path, "Name.TXT");
    }
    const InDirectory here(two.path());
    EXPECT_EQ(find_file("name.txt").path, "NAME.txt");
  }
}

// The File returned by each call is a temporary that is gone at the end of its statement, so the
// contents are read after it has been closed. A refused create_new leaves the old bytes in place,
// a refused existing creates nothing, and create_empty cuts the file to zero length.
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
