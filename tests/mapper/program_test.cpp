// The program's entry, run inside the test: quorvan87 on a machine without
// a floating-point coprocessor, quorvan on the same machine, and a screen
// setting that is refused.
#include "mapper/program.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/expected_console.h"
#include "tests/support/memory_console.h"
#include "tests/support/regex.h"
#include "tests/support/run_directory.h"

namespace quorvan::testing {
namespace {

bool no_coprocessor() { return false; }

TEST(Program, CoprocessorBuildWithoutACoprocessorStopsBeforeAnything) {
  RunDirectory dir;
  const InDirectory here(dir.path());
  const std::size_t files_before = file_count(dir.path());
  MemoryConsole console("\n");
  const int status = run_program(console, Build::coprocessor, no_coprocessor);
  EXPECT_EQ(console.out, "");
  EXPECT_TRUE(std::regex_match(
      console.err, std::regex("run-time error 4001 in QUORVAN \\(line [0-9]+\\): floating-point "
                              "coprocessor not present\n")))
      << console.err;
  EXPECT_EQ(status, 255);
  EXPECT_EQ(file_count(dir.path()), files_before);
}

// The same entry as the emulating build never asks for the coprocessor.
TEST(Program, QuorvanRunsWithoutACoprocessor) {
  RunDirectory dir;
  const InDirectory here(dir.path());
  MemoryConsole console;
  const int status = run_program(console, Build::emulating, no_coprocessor);
  EXPECT_TRUE(console.out.starts_with(shown(title_screen()))) << console.out;
  EXPECT_TRUE(console.err.starts_with("run-time error -1 in INPUT1")) << console.err;
  EXPECT_EQ(status, 255);
}

TEST(Program, ARefusedScreenEndsTheRunBeforeTheTitleScreen) {
  RunDirectory dir;
  const InDirectory here(dir.path());
  MemoryConsole console("\n");
  const int status = run_program(console, Build::emulating, no_coprocessor,
                                 [](std::string& refusal) -> std::unique_ptr<ScreenMaps> {
                                   refusal = "QUORVAN_SCREEN=paper: not a screen";
                                   return nullptr;
                                 });
  EXPECT_EQ(console.out, "");
  EXPECT_EQ(console.err, "QUORVAN_SCREEN=paper: not a screen\n");
  EXPECT_EQ(status, 2);
}

}  // namespace
}  // namespace quorvan::testing
