#include "mapper/dialogue/title_screen.h"

#include <gtest/gtest.h>

#include "platform/console.h"
#include "tests/support/expected_console.h"
#include "tests/support/redirect.h"

namespace quorvan::testing {
namespace {

TEST(TitleScreen, FormMenuByVariable) {
  const std::pair<const char*, std::string> cases[] = {
      {"T", shown(temperature_menu())}, {"R", shown(precipitation_menu())}, {"X", ""}};
  for (const auto& [variable, menu] : cases) {
    const std::string out = stdout_of([&] {
      MESS2(FixedText<1>(variable));
      platform::end_console_line();
    });
    EXPECT_EQ(out, menu.empty() ? "" : menu + "\r\n") << variable;
  }
}

}  // namespace
}  // namespace quorvan::testing
