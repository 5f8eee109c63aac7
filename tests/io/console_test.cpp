/*
 * ConsoleSink turns the first character of a record into carriage control for a terminal, and
 * ConsoleSource turns typed bytes into answers; these tests pin down both directions byte by byte.
 * A console remembers whether its line is open, so the order of calls on one console matters. The
 * answer cases run on a console in memory and again on a file descriptor, and both must give the
 * same list.
 */
#include "platform/console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "io/console_records.h"
#include "io/records.h"
#include "io/run_errors.h"
#include "tests/support/memory_console.h"
#include "tests/support/temp_dir.h"

namespace quorvan::io {
namespace {

using quorvan::testing::MemoryConsole;
using quorvan::testing::TempDir;
using quorvan::testing::write_bytes;

// A blank starts a new line, 0 skips one more, 1 gives a form feed, + only returns the carriage so
// that the text overprints, and - goes on in the open line. Another character, such as 7, acts
// like a blank. The control character itself is not shown.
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
    MemoryConsole console;
    ConsoleSink sink(console);
    for (auto r : k.records) sink.put(r, true);
    EXPECT_EQ(console.out, k.bytes);
  }
}

TEST(Console, LineEndBeforeTextsOnlyWhenTheLineIsOpen) {
  MemoryConsole console;
  console.end_line();
  ConsoleSink(console).put(" ASK ", true);
  EXPECT_TRUE(console.line_open());
  console.end_line();
  // The second call finds the line closed and adds nothing, as did the call before the first
  // record.
  console.end_line();
  EXPECT_FALSE(console.line_open());
  console.write_error_line("STOPPED");
  EXPECT_EQ(console.out, "\r\nASK \r\n");
  EXPECT_EQ(console.err, "STOPPED\n");
}

TEST(Console, ARecordTheOutputRefusesIsAFailedWriteOfStandardOutput) {
  MemoryConsole console;
  console.output_fails = true;
  try {
    ConsoleSink(console).put(" PROMPT", true);
    ADD_FAILURE() << "no error";
  } catch (const TransferError& e) {
    EXPECT_EQ(e.number, ErrorNumber::file_refused);
    EXPECT_EQ(e.detail, "standard output");
  }
  // The texts of the run's end still reach the error stream.
  console.write_error_line("REPORT");
  EXPECT_EQ(console.err, "REPORT\n");
}

// Eight answers read from `console`, as "r:TEXT", "EOF" or "ERR:N".
std::vector<std::string> answers(platform::Console& console) {
  ConsoleSource source(console);
  std::vector<std::string> got;
  for (int i = 0; i < 8; ++i) {
    std::string answer;
    try {
      got.push_back(source.get(answer) == RecordStatus::ok ? "r:" + answer : "EOF");
    } catch (const TransferError& e) {
      got.push_back("ERR:" + std::to_string(number_value(e.number)));
    }
  }
  return got;
}

TEST(Console, AnswersAreLinesOfInput) {
  // The 1025-character line is refused but consumed whole, so the next answer is "last", which
  // needs no line end. The \x1a line gives EOF without ending the input.
  const std::string input = "abc\r\n\n x\ry \n\x1a\n" + std::string(1025, 'z') + "\nlast";
  const std::vector<std::string> expected = {"r:abc",    "r:",     "r: x\ry ", "EOF",
                                             "ERR:3024", "r:last", "EOF",      "EOF"};
  MemoryConsole in_memory(input);
  EXPECT_EQ(answers(in_memory), expected);

  TempDir dir;
  write_bytes(dir / "in", input);
  const int in = ::open((dir / "in").c_str(), O_RDONLY);
  ASSERT_GE(in, 0);
  platform::StreamConsole on_descriptor(in, STDOUT_FILENO, STDERR_FILENO);
  EXPECT_EQ(answers(on_descriptor), expected);
  ::close(in);
}

}  // namespace
}  // namespace quorvan::io
