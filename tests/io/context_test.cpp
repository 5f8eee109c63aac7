/*
 * Unit and console statements act on the Context that the innermost live ContextScope has put in
 * use. One test nests two scopes and checks that units and output stay apart; the other runs
 * statements with no scope.
 */
#include "io/context.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "io/run_errors.h"
#include "io/statements.h"
#include "tests/support/memory_console.h"
#include "tests/support/temp_dir.h"

namespace quorvan::io {
namespace {

using quorvan::testing::InDirectory;
using quorvan::testing::MemoryConsole;
using quorvan::testing::read_bytes;
using quorvan::testing::TempDir;

TEST(Context, EachRunHasItsOwnUnitsAndConsole) {
  TempDir dir;
  const InDirectory here(dir.path());
  MemoryConsole first_console, second_console;
  Context first(first_console), second(second_console);
  {
    const ContextScope in_use(first);
    io::open(Unit{9}, "FIRST.DAT", Status::new_file);
    io::write(console, "(' ONE')");
    {
      const ContextScope inner(second);
      // Unit 9 is connected in the first context only, so this write fails; err_exit returns the
      // outcome.
      EXPECT_EQ(io::write_items(err_exit, Unit{9}, "(' TWO')", {}), Outcome::error);
      io::write(console, "(' TWO')");
    }
    // The run in use before is in use again, its unit still connected.
    io::write(Unit{9}, "(' ONE')");
  }
  EXPECT_EQ(first_console.out, "\r\nONE");
  EXPECT_EQ(second_console.out, "\r\nTWO");
  // The file keeps the leading blank that the console takes as carriage control.
  EXPECT_EQ(read_bytes("FIRST.DAT"), " ONE\r\n");
}

TEST(Context, UnitAndConsoleStatementsNeedARun) {
  EXPECT_THROW(io::write(console, "(' LOST')"), std::logic_error);
  EXPECT_THROW(io::open(Unit{9}, "", Status::scratch), std::logic_error);
  // An internal write goes into the text itself, so it needs no context.
  FixedText<4> word;
  io::write(internal(word), "('TEXT')");
  EXPECT_EQ(word, "TEXT");
}

}  // namespace
}  // namespace quorvan::io
