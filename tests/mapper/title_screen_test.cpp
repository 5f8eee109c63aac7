/*
 * Calls MESS2 with a one-letter variable code while the console is captured in memory, and expects
 * that variable's menu followed by a single line end, or no output at all for a code without a
 * menu.
 */
#include "mapper/dialogue/title_screen.h"

#include <gtest/gtest.h>

#include "tests/support/expected_console.h"
#include "tests/support/memory_console.h"

namespace quorvan::testing {
namespace {

TEST(TitleScreen, FormMenuByVariable) {
  const std::pair<const char*, std::string> cases[] = {
      {"T", shown(temperature_menu())}, {"R", shown(precipitation_menu())}, {"X", ""}};
  for (const auto& [variable, menu] : cases) {
    MemoryIo run_io;
    MESS2(FixedText<1>(variable));
    run_io.console.end_line();
    EXPECT_EQ(run_io.console.out, menu.empty() ? "" : menu + "\r\n") << variable;
  }
}

}  // namespace
}  // namespace quorvan::testing
