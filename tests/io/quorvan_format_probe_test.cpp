// The format probe as its tables use it: lines of statements in, one line
// of what each did out.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/process.h"

namespace quorvan {
namespace {

// DIR, UNIT, FORMAT, ITEMS, INPUT, and the expected answer.
struct Row {
  std::array<std::string_view, 5> fields;
  std::string_view answer;
};

struct Answers {
  std::vector<std::string> lines;
  int status = -1;
};

Answers ask(const std::string& input) {
  const auto run = testing::run_process(QUORVAN_FORMAT_BINARY, {}, input);
  Answers a{{}, run.status};
  std::string_view out = run.out;
  while (!out.empty()) {
    const std::size_t end = out.find('\n');
    a.lines.emplace_back(out.substr(0, end));
    out.remove_prefix(end == std::string_view::npos ? out.size() : end + 1);
  }
  return a;
}

std::string line_of(const Row& row) {
  std::string line;
  for (const std::string_view f : row.fields) line += (line.empty() ? "" : "\t") + std::string(f);
  return line;
}

// All rows go to one run of the probe, so that each answer also shows that
// nothing of the statements before it carried over.
void expect_answers(const std::vector<Row>& rows) {
  std::string input;
  for (const Row& row : rows) input += line_of(row) + "\n";
  const Answers a = ask(input);
  EXPECT_EQ(a.status, 0);
  ASSERT_EQ(a.lines.size(), rows.size()) << input;
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(a.lines[i], rows[i].answer) << line_of(rows[i]);
}

TEST(FormatProbe, AnswersTheExamples) {
  const Answers a = ask(
      "write\tfile\t(F5.2)\tr:0.125\t-\n"
      "read\tfile\t(I4,1X,I3)\ti|i\t930,30\\r\\n\n"
      "read\tfile\t(I3)\ti\tAB\\r\\n\n");
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(a.lines, (std::vector<std::string>{R"( 0.12\r\n)", "i:930|i:0", "ERR:2514"}));
}

TEST(FormatProbe, Writes) {
  expect_answers({
      // Every item kind to a file: its records and their CR LF.
      {{"write", "file", "(I5,I3)", "i:-42|i:1000", "-"}, R"(  -42***\r\n)"},
      {{"write", "file", "(E12.4)", "r:-1.5", "-"}, R"( -0.1500E+01\r\n)"},
      {{"write", "file", "(F5.1)", "rb:BF800000", "-"}, R"( -1.0\r\n)"},
      {{"write", "file", "(2L2)", "l:1|l:0", "-"}, R"( T F\r\n)"},
      {{"write", "file", "(A,A)", "t:AB|t:C D", "-"}, R"(ABC D\r\n)"},
      {{"write", "file", "(A4,1X,A2)", "ia:WXYZ|ia:WXYZ", "-"}, R"(WXYZ WX\r\n)"},
      {{"write", "file", "(3A1,3I2)", "t*3:M|i*3:7", "-"}, R"(MMM 7 7 7\r\n)"},
      {{"write", "file", "(I2/I2)", "i:1|i:2", "-"}, R"( 1\r\n 2\r\n)"},
      {{"write", "file", R"(('X',\\))", "-", "-"}, "X"},
      // The console: carriage control, and no line end after the text.
      {{"write", "console", "(1X,I4,A3)", "i:42|t:ab", "-"}, R"(\r\n  42 ab)"},
      {{"write", "console", "('1PAGE')", "-", "-"}, R"(\f\rPAGE)"},
      {{"write", "console", "('0',I1)", "i:5", "-"}, R"(\r\n\r\n5)"},
      {{"write", "console", "*", "t:HELLO", "-"}, R"(\r\nHELLO)"},
      // Text variables, '@' before the write.
      {{"write", "text:6", "(I3)", "i:7", "-"}, "  7   "},
      {{"write", "text:4x3", "(A4/A2)", "t:ABCD|t:xy", "-"}, R"(ABCD\nxy  \n    )"},
      // Errors: what was written before them, or nothing.
      {{"write", "file", "(I3,A)", "t:x", "-"}, "ERR:2525"},
      {{"write", "file", "(I3/I3)", "i:1|t:x", "-"}, R"(  1\r\n|ERR:2525)"},
      {{"write", "text:4", "(Q)", "i:1", "-"}, "ERR:2515"},
      {{"write", "text:4", "(I3/I3)", "i:1|i:2", "-"}, "  1 |ERR:2532"},
  });
}

TEST(FormatProbe, Reads) {
  expect_answers({
      // Every item kind from a file.
      {{"read", "file", "(F5.2,E9.2,F5.0)", "r|r|r", R"(  125  1.5E+01  0.1\r\n)"},
       "r:1.25|r:15|r:0.1"},
      {{"read", "file", "(2L3)", "l|l", R"( .T  F\r\n)"}, "l:1|l:0"},
      {{"read", "file", "(A4,A6)", "t6|t4", R"(abcdabcdef\r\n)"}, "t:abcd  |t:cdef"},
      {{"read", "file", "(A4,A4)", "ia|i", R"(ABCD\x01\x00\x00\x00\r\n)"}, "ia:ABCD|i:1"},
      {{"read", "file", "(3I3)", "i*3", R"(  1  2  3\r\n)"}, "i:1|i:2|i:3"},
      // Errors and the end of the file: the items stored before them.
      {{"read", "file", "(3I3)", "i*3", R"(  1  2 x\r\n)"}, "i:1|i:2|ERR:2514"},
      {{"read", "file", "(A2,I2)", "t2|i", R"(abx\r\n)"}, "t:ab|ERR:2514"},
      {{"read", "file", "(I3)", "i|i", R"(  1\r\n)"}, "i:1|EOF"},
      {{"read", "file", "(I2)", "i", ""}, "EOF"},
      // The record after the statement.
      {{"read", "file", "(I3)", "i|i|>next", R"(  1\r\n  2\r\n  3  \r\n)"}, "i:1|i:2|next:  3"},
      {{"read", "file", "(I3)", ">next", R"(one\r\ntwo\r\n)"}, "next:two"},
      {{"read", "file", "(I2)", "i|>next", R"(12\r\n)"}, "i:12|next:EOF"},
      {{"read", "file", "(I3)", "i|>next", R"(AB\r\nNEXT\r\n)"}, "ERR:2514|next:NEXT"},
      {{"read", "file", "(I2)", "i|>next", ""}, "EOF|next:EOF"},
      // INPUT as standard input.
      {{"read", "console", "(2I3)", "i*2|>next", R"(  1  2\nNEXT   \n)"}, "i:1|i:2|next:NEXT"},
      {{"read", "console", "(I3)", "i", ""}, "EOF"},
      {{"read", "console", "*", ">next", R"(skip\nline2\n)"}, "next:line2"},
      {{"read", "console", "*", "-", ""}, "EOF"},
      // INPUT as the text variable, padded with blanks.
      {{"read", "text:8", "(L2,F6.0)", "l|r", " T  1.5"}, "l:1|r:1.5"},
      {{"read", "text:4", "(A4)", "t4", "ab"}, "t:ab  "},
      {{"read", "text:3x2", "(I3)", "i|i|i", R"(  1\n  2)"}, "i:1|i:2|EOF"},
  });
}

TEST(FormatProbe, EscapesEveryField) {
  expect_answers({
      {{"write", "file", "(A)", R"(t:\t\f\\\|\x7f\xFF\x00)", "-"}, R"(\t\f\\\|\x7F\xFF\x00\r\n)"},
      {{"write", "file", "('a|b',A)", R"(t:\r\n)", "-"}, R"(a\|b\r\n\r\n)"},
      {{"write", "file", R"(('\x41\\'))", "-", "-"}, R"(A\\\r\n)"},
      {{"write", "text:5", "(A)", R"(t:caf\xe9)", "-"}, R"(caf\xE9 )"},
      {{"read", "file", "(A5,A4)", "t5|ia", R"(a|b\\\x00\|\x01\x02\x03\r\n)"},
       R"(t:a\|b\\\x00|ia:\|\x01\x02\x03)"},
      {{"read", "console", "(A3)", "t3|>next", R"(\x7F\t\\\n\|\x80\n)"}, R"(t:\x7F\t\\|next:\|\x80)"},
  });
}

TEST(FormatProbe, AnswersEveryLineAlone) {
  // The same NEW file twice: each statement has a directory of its own.
  const std::string write_file = "write\tfile\t(A)\tt:x\t-";
  const Answers a = ask(write_file + "\n" + "read\tfile\t(I3)\n" + "write\ttext:2\t(A)\tt:\\q\t-\n" +
                        write_file);
  EXPECT_EQ(a.status, 1);
  ASSERT_EQ(a.lines.size(), 4u);
  EXPECT_EQ(a.lines[0], R"(x\r\n)");
  EXPECT_TRUE(a.lines[1].starts_with("BAD:")) << a.lines[1];
  EXPECT_TRUE(a.lines[2].starts_with("BAD:")) << a.lines[2];
  EXPECT_EQ(a.lines[3], R"(x\r\n)");
}

}  // namespace
}  // namespace quorvan
