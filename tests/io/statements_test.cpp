/*
 * Drives the formatted open, read, write and close statements and checks the exact bytes or values
 * that come out. The file tests run in a temporary directory, the internal ones use a fixed-length
 * text variable as the record, and the console ones take typed lines from memory. A statement
 * given an exit reports failure as an Outcome, while one without an exit throws IoError. The
 * static assertions settle at compile time what a read may store into.
 */
#include <gtest/gtest.h>

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>

#include "io/fixed_text.h"
#include "io/run_errors.h"
#include "io/statements.h"
#include "tests/support/memory_console.h"
#include "tests/support/temp_dir.h"

namespace quorvan::io {
namespace {

using quorvan::testing::InDirectory;
using quorvan::testing::MemoryIo;
using quorvan::testing::read_bytes;
using quorvan::testing::TempDir;
using quorvan::testing::write_bytes;

constexpr Unit out_unit{31};
constexpr Unit in_unit{32};

// A read stores only into storage that may be written: reading into a
// constant, or through a view made from one, does not compile.
template <class T>
concept ReadsInto = requires(T& v) { io::read(in_unit, "(A4)", v); };
template <class T>
concept ReadsThroughView = requires(T& v) {
  { elements(v, 1) } -> std::same_as<InputItem>;
  { strided(v[0], 1, 1) } -> std::same_as<InputItem>;
};
static_assert(ReadsInto<std::int32_t> && !ReadsInto<const std::int32_t>);
static_assert(ReadsInto<FixedText<4>> && !ReadsInto<const FixedText<4>>);
static_assert(ReadsInto<std::array<float, 3>> && !ReadsInto<const std::array<float, 3>>);
static_assert(ReadsInto<InputItem> && !ReadsInto<OutputItem>);
static_assert(ReadsThroughView<std::array<float, 3>>);
static_assert(!ReadsThroughView<const std::array<float, 3>>);
static_assert(!ReadsThroughView<std::span<const float>>);

class FileStatements : public ::testing::Test {
 protected:
  // Must stay ahead of the next member, which is built from its path; destruction runs in reverse,
  // so the directory outlives its user.
  TempDir dir;
  InDirectory here{dir.path()};
  MemoryIo run_io;
};

TEST_F(FileStatements, RecordsAreWrittenAsBuiltWithLineEnds) {
  io::open(out_unit, "OUT.DAT", Status::new_file);
  const FixedText<10> who("QUORVAN"), why("NO DATA");
  io::write(out_unit, "(1H0,'STOP ',A10,'--',A10,'  ERROR FLAG= ',I5)", who, why, 3);
  // The slash ends one empty record and the end of the statement ends another, hence two bare line
  // ends in the expected bytes.
  io::write(out_unit, "(/)");
  io::write(out_unit, "(2X,I4,4X)", 1930);
  // The backslash holds back the line end, so the file stops right after the blank that follows
  // ASK.
  io::write(out_unit, "(' ASK ',\\)");
  io::close(out_unit);
  EXPECT_EQ(read_bytes("OUT.DAT"),
            "0STOP QUORVAN   --NO DATA     ERROR FLAG=     3\r\n\r\n\r\n  1930    \r\n ASK ");
}

TEST_F(FileStatements, ReadsWithExits) {
  write_bytes("IN.DAT", "930,30\r\n1930 30\r\n12 AB\r\n");
  io::open(in_unit, "IN.DAT", Status::old_file);
  std::int32_t a = 0, b = 0;
  // I4 takes the four characters "930,", 1X skips the 3 and I3 is left with "0", so b is 0 and not
  // 30.
  io::read(in_unit, "(I4,1X,I3)", a, b);
  EXPECT_EQ(b, 0);
  io::read(in_unit, "(I4,1X,I3)", a, b);
  EXPECT_EQ(b, 30);
  a = b = 0;
  // I3 takes "12 " as 12, then meets "AB". The failed statement still uses up its record, so the
  // next read is at the end of the file.
  EXPECT_EQ(io::read(err_exit, in_unit, "(I3,I3)", a, b), Outcome::error);
  EXPECT_EQ(a, 12);  // read before the error
  EXPECT_EQ(io::read(end_exit, in_unit, "(I3)", a), Outcome::end);
  try {
    io::read(in_unit, "(I3)", a);
    ADD_FAILURE() << "no end of file";
  } catch (const IoError& e) {
    EXPECT_EQ(e.number(), ErrorNumber::end_of_file);
  }
}

TEST_F(FileStatements, TheNextStatementStartsAfterTheRecordsPassedOver) {
  const std::string full = std::string(125, '0') + "1\r\n";
  write_bytes("IN.DAT", full + full + "skipped\r\n" + "    2\r\n");
  io::open(in_unit, "IN.DAT", Status::old_file);
  std::array<float, 36> v{};
  std::int32_t next = 0;
  // Each record holds 18 fields of 7 characters, 126 in all. After the 36th value the format runs
  // on through the slash, which passes over the third record. The last field, "0000001", has no
  // decimal point, so F7.3 makes it 0.001.
  io::read(in_unit, "(1000(18F7.3,/))", v);
  io::read(in_unit, "(I5)", next);
  EXPECT_EQ(v[17], 0.001f);
  EXPECT_EQ(next, 2);
}

TEST(InternalStatements, WriteAndRead) {
  FixedText<10> word("unchanged");
  io::write(io::internal(word), "(I4,1H-,I4,1H )", 1930, 1959);
  EXPECT_EQ(word, "1930-1959 ");
  std::int32_t first = 0;
  io::read(io::internal(word), "(I4)", first);
  EXPECT_EQ(first, 1930);
  // A bad format leaves the variable as it was.
  EXPECT_EQ(io::write_items(err_exit, io::internal(word), io::runtime("(I3 I4)"), {}),
            Outcome::error);
  EXPECT_EQ(word, "1930-1959 ");
  // The error report names the statement's line, for a literal format and
  // for one known only at run time alike.
  const auto line = __LINE__ + 2;
  try {
    io::write(io::internal(word), "(I11)", 1);
    ADD_FAILURE() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.number(), ErrorNumber::field_past_record);
    EXPECT_EQ(e.where().line(), line);
  }
  const FixedText<8> built("(I3 I4)");
  // The sum counts source lines down to the read, so nothing may be inserted between here and that
  // statement.
  const auto runtime_line = __LINE__ + 2;
  try {
    io::read(io::internal(word), io::runtime(built), first);
    ADD_FAILURE() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.number(), ErrorNumber::missing_separator);
    EXPECT_EQ(e.where().line(), runtime_line);
  }
}

TEST(ConsoleStatements, PromptsKeepTheLineOpen) {
  const FixedText<3> message("MSG");
  MemoryIo run_io;
  // On the console a line end comes before each record, not after it, and the first character is
  // not shown. The slash makes an empty record, so two line ends precede USE and the cursor stays
  // behind "(N) ".
  io::write(io::console, "(/' USE PREVIOUSLY SELECTED YEARS FROM FILE READ.DAT?','(N) ')");
  io::write(io::console, "(/,/,1X,A,/,/)", message);
  io::write_list("Press ENTER to continue. . .");
  run_io.console.end_line();
  EXPECT_EQ(run_io.console.out,
            "\r\n\r\nUSE PREVIOUSLY SELECTED YEARS FROM FILE READ.DAT?(N) "
            "\r\n\r\n\r\nMSG\r\n\r\n"
            "\r\nPress ENTER to continue. . .\r\n");
}

TEST(ConsoleStatements, Answers) {
  MemoryIo run_io("AB\r\n\r\nignored line\n5\n");
  std::int32_t n = -1;
  FixedText<1> letter("x");
  float f = 1.0f;
  EXPECT_EQ(io::read(err_exit, io::console, "(I3)", n), Outcome::error);
  EXPECT_EQ(io::read(err_exit, io::console, "(A1)", letter), Outcome::ok);
  EXPECT_EQ(letter, " ");
  io::read_list();
  // The "5" has no decimal point, so the two decimals of F7.2 make it 0.05.
  io::read(io::console, "(F7.2)", f);
  EXPECT_EQ(f, 0.05f);
  try {
    io::read_list();
    ADD_FAILURE() << "no end of file";
  } catch (const IoError& e) {
    EXPECT_EQ(e.number(), ErrorNumber::end_of_file);
  }
}

}  // namespace
}  // namespace quorvan::io
