#include "platform/console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "io/records.h"
#include "io/run_errors.h"
#include "tests/support/redirect.h"
#include "tests/support/temp_dir.h"

namespace quorvan::io {
namespace {

using quorvan::testing::Redirect;
using quorvan::testing::stdout_of;
using quorvan::testing::TempDir;
using quorvan::testing::write_bytes;

TEST(Console, CarriageControlComesFromTheFirstCharacter) {
  struct Case {
    std::vector<std::string_view> records;
    std::string_view bytes;
  };
  const Case cases[] = {
      {{" PROMPT (N) "}, "\r\nPROMPT (N) "},
      {{"0TWO"}, "\r\n\r\nTWO"},
      {{"1PAGE"}, "\f\rPAGE"},
      {{" ABC", "+___"}, "\r\nABC\r___"},
      {{" ABC", "-DEF"}, "\r\nABCDEF"},
      {{"7LINE"}, "\r\nLINE"},
      {{""}, "\r\n"},
      {{" "}, "\r\n"},
      {{"", " USE?"}, "\r\n\r\nUSE?"},
  };
  for (const Case& k : cases) {
    const std::string got = stdout_of([&] {
      for (auto r : k.records) console_sink().put(r, true);
    });
    EXPECT_EQ(got, k.bytes);
  }
  platform::end_console_line();
}

TEST(Console, LineEndBeforeTextsOnlyWhenTheLineIsOpen) {
  const std::string got = stdout_of([] {
    platform::end_console_line();
    console_sink().put(" ASK ", true);
    EXPECT_TRUE(platform::console_line_open());
    platform::end_console_line();
    platform::end_console_line();
    EXPECT_FALSE(platform::console_line_open());
  });
  EXPECT_EQ(got, "\r\nASK \r\n");
}

TEST(Console, AnswersAreLinesOfStandardInput) {
  TempDir dir;
  write_bytes(dir / "in", "abc\r\n\n x\ry \n\x1a\n" + std::string(1025, 'z') + "\nlast");
  Redirect in(STDIN_FILENO, dir / "in", O_RDONLY);
  std::vector<std::string> got;
  for (int i = 0; i < 8; ++i) {
    std::string answer;
    try {
      got.push_back(console_source().get(answer) == RecordStatus::ok ? "r:" + answer : "EOF");
    } catch (const TransferError& e) {
      got.push_back("ERR:" + std::to_string(e.number));
    }
  }
  const std::vector<std::string> expected = {"r:abc",    "r:",     "r: x\ry ", "EOF",
                                             "ERR:3024", "r:last", "EOF",      "EOF"};
  EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace quorvan::io
