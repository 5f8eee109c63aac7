/*
 * Each case reads one short record under one format into a fresh item and compares the value, or
 * the number of the error, with the expected one. The tables cover whole numbers, reals, logicals,
 * text and hex digits. Columns past the end of the record read as blanks, and numeric fields skip
 * blanks unless BZ makes them zeros.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "io/fixed_text.h"
#include "io/items.h"
#include "io/run_errors.h"
#include "memory_records.h"

namespace quorvan::io {
namespace {

using testing::error_of;
using testing::read_from;

// T appears only in the result, so the caller must name it.
template <class T>
T read_one(std::string_view format, std::string_view record) {
  T v{};
  read_from({std::string(record)}, format, v);
  return v;
}

template <class T>
std::optional<ErrorNumber> read_error(std::string_view format, std::string_view record) {
  T v{};
  return error_of([&] { read_from({std::string(record)}, format, v); });
}

// Only the columns of the field count: I3 takes 123 from "12345". Skipping blanks makes " 1 2"
// into 12, while BZ reads it as 0102. A later BN in the same format switches back to skipping.
TEST(IntegerInput, SignsBlanksAndRange) {
  const struct {
    std::string_view format, record;
    std::int32_t expected;
  } cases[] = {
      {"(I3)", "", 0},
      {"(I4)", " -12", -12},
      {"(I4)", "+7  ", 7},
      {"(I4)", " 1 2", 12},
      {"(BZ,I4)", " 1 2", 102},
      {"(BZ,I4)", "12", 1200},  // columns past the record are blanks too
      {"(BZ,BN,I4)", "12", 12},
      {"(I11)", "-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"(I10)", "2147483647", std::numeric_limits<std::int32_t>::max()},
      {"(I25)", "00000000000000000000042", 42},
      {"(I3)", "12345", 123},
  };
  for (const auto& c : cases)
    EXPECT_EQ(read_one<std::int32_t>(c.format, c.record), c.expected)
        << c.format << " '" << c.record << "'";
}

// A sign must be followed directly by a digit, so "- 12" fails on its blank. A sign in the last
// column has its own number, and a comma ends the field early, which makes the sign in "-,5" the
// last character. With BZ, "1" in I12 becomes 1 and eleven zeros, too large for 32 bits.
TEST(IntegerInput, Errors) {
  const struct {
    std::string_view format, record;
    ErrorNumber number;
  } cases[] = {
      {"(I3)", "AB", ErrorNumber::bad_integer_char},
      {"(I4)", "- 12", ErrorNumber::bad_integer_char},
      {"(I4)", "12.0", ErrorNumber::bad_integer_char},
      {"(I4)", "1-2", ErrorNumber::bad_integer_char},
      {"(I4)", "+-1", ErrorNumber::bad_integer_char},
      {"(I4)", "  -", ErrorNumber::bad_integer_char},  // a blank past the record follows the sign
      {"(I3)", "  -", ErrorNumber::sign_at_field_end},
      {"(I2)", "-,5", ErrorNumber::sign_at_field_end},
      {"(I10)", "2147483648", ErrorNumber::integer_overflow},
      {"(I11)", "-2147483649", ErrorNumber::integer_overflow},
      {"(I30)", "99999999999999999999999999", ErrorNumber::integer_overflow},
      {"(BZ,I12)", "1", ErrorNumber::integer_overflow},
  };
  for (const auto& c : cases)
    EXPECT_EQ(read_error<std::int32_t>(c.format, c.record), c.number)
        << c.format << " '" << c.record << "'";
}

// Without a typed point the last d digits are decimals: 1234 under F7.2 is 12.34. A typed point
// overrides d, and a sign alone can start an exponent, so "1.5-3" is 0.0015. Without an exponent,
// kP divides by 10 to the power k: 2P turns 12.5 into 0.125. BZ also pads the exponent: "1.5E1" in
// six columns reads as 1.5E10.
TEST(RealInput, ImpliedDecimalsExponentsAndScale) {
  const struct {
    std::string_view format, record;
    float expected;
  } cases[] = {
      {"(F7.2)", "", 0.0f},
      {"(F7.2)", "5", 0.05f},
      {"(F7.2)", "5.", 5.0f},
      {"(F7.2)", "5.0", 5.0f},
      {"(F7.2)", "  -1.5", -1.5f},
      {"(F7.2)", "1234", 12.34f},
      {"(F7.3)", "500", 0.5f},
      {"(F7.2)", "1.5-3", 0.0015f},
      {"(F7.2)", "1.5E-3", 0.0015f},
      {"(F8.2)", "1.5e  +3", 1500.0f},
      {"(F7.2)", "15D2", 15.0f},  // implied decimals also before an exponent
      {"(E10.3)", "  .25E1", 2.5f},
      {"(G11.4)", "  12.35", 12.35f},
      {"(F7.2)", " 1 2 3", 1.23f},
      {"(BZ,F6.2)", " 1 2 3", 102.03f},
      {"(BZ,F7.2)", " 1 2 3", 1020.3f},
      {"(BZ,F4.1)", "1", 100.0f},
      {"(BZ,F6.1)", "1.5E1", 1.5e10f},
      {"(2P,F7.2)", "1234", 0.1234f},
      {"(2P,F7.2)", "12.5", 0.125f},
      {"(-1P,F7.0)", "12.5", 125.0f},
      {"(2P,F7.2)", "1.5E2", 150.0f},  // no scaling with an exponent
      // Past 18 significant digits only the magnitude counts.
      {"(F25.0)", "1234567890123456789999.", 1.2345678901234568e21f},
      {"(F25.5)", "0.0000000000000000000001", 1.0e-22f},
      {"(F7.2)", "-0", -0.0f},
      {"(F1.0)", ".", 0.0f},
  };
  // The comparison is exact, with no tolerance, but takes -0.0 and 0.0 as equal.
  for (const auto& c : cases)
    EXPECT_EQ(read_one<float>(c.format, c.record), c.expected)
        << c.format << " '" << c.record << "'";
}

TEST(RealInput, ConvertsToTheNearestSingle) {
  // Just above and just below halfway between 1 and the next float; the
  // digits past the 18th do not count.
  EXPECT_EQ(read_one<float>("(F30.0)", "1.00000005960464478"), 1.00000012f);
  // With all its digits this number lies above the halfway point, 1.000000059604644775390625, and
  // would round up. Cut to 18 digits it is 1.00000005960464477, just below, and gives 1.
  EXPECT_EQ(read_one<float>("(F30.0)", "1.00000005960464477999"), 1.0f);
  EXPECT_EQ(read_one<float>("(F12.2)", "0.1"), 0.1f);
  // Beyond the range of single precision: infinity, or zero below it.
  EXPECT_EQ(read_one<float>("(E10.2)", "1.0E39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(read_one<float>("(E10.2)", "-1.0E99999"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(read_one<float>("(E10.2)", "1.0E-50"), 0.0f);
}

TEST(RealInput, Errors) {
  // An exponent needs digits of its own and a number before it, so "1.5E" and "E5" both fail.
  // Asterisks, which output prints for a number that does not fit, cannot be read back.
  const std::string_view bad[] = {"ABC", "1.5E", "1.5E+", "1.2.3", "--5", "*****", "1.5X", "-", "E5"};
  for (const auto r : bad)
    EXPECT_EQ(read_error<float>("(F7.2)", r), ErrorNumber::bad_real_char) << r;
}

// Leading blanks and a point are passed over, then the first letter decides, in either case. What
// follows is not looked at, so "t,x" is true. A blank field is false, but a point with nothing
// after it is an error.
TEST(LogicalInput, TOrFFirst) {
  const struct {
    std::string_view record;
    bool expected;
  } cases[] = {{"T", true}, {"  .true", true}, {"f", false}, {" .FALSE.", false}, {"", false},
               {"    ", false}, {"t,x", true}};
  for (const auto& c : cases)
    EXPECT_EQ(read_one<Logical>("(L8)", c.record).value != 0, c.expected) << c.record;
  EXPECT_EQ(read_error<Logical>("(L8)", " X"), ErrorNumber::bad_logical);
  EXPECT_EQ(read_error<Logical>("(L8)", " ."), ErrorNumber::bad_logical);
}

// A field narrower than the item fills it from the left and pads with blanks. A wider one gives
// its rightmost characters: A10 into four characters skips six columns, so "ABCDEFGH" leaves GH
// and two blanks. A comma does not end a text field.
TEST(TextInput, WidthAgainstItemLength) {
  EXPECT_EQ(read_one<FixedText<4>>("(A2)", "XYZW"), "XY  ");
  EXPECT_EQ(read_one<FixedText<4>>("(A10)", "ABCDEFGHIJ"), "GHIJ");
  EXPECT_EQ(read_one<FixedText<4>>("(A10)", "ABCDEFGH"), "GH  ");
  EXPECT_EQ(read_one<FixedText<4>>("(A)", "A,C"), "A,C ");
  EXPECT_EQ(read_one<FixedText<1>>("(A1)", ""), " ");
  // A whole number keeps four characters as its bytes.
  const auto held = read_one<std::int32_t>("(A4)", "*--*");
  // Comparing bytes keeps the check independent of the machine's byte order.
  EXPECT_EQ(std::memcmp(&held, "*--*", 4), 0);
}

TEST(TextInput, TwelveIdsFromAShortRecord) {
  std::array<FixedText<10>, 12> ids;
  // The old text would show in an item that the short record left untouched. The 35 characters
  // fill three items and half of the fourth; the others must become blank.
  ids.fill(FixedText<10>("old"));
  read_from({std::string(35, 'x')}, "(12A10)", ids);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ids[i], "xxxxxxxxxx");
  EXPECT_EQ(ids[3], "xxxxx");
  for (int i = 4; i < 12; ++i) EXPECT_TRUE(ids[i].blank()) << i;
}

// For a number the digits give the value, high digit first, and blanks after them add no zeros:
// "1A2b" in Z8 is 0x1A2B. For a text each pair of digits is one character in order. Z without a
// width takes eight digits for a four-byte item.
TEST(HexInput, DigitsIntoBytes) {
  EXPECT_EQ(read_one<std::int32_t>("(Z8)", "1A2b"), 0x1A2B);
  EXPECT_EQ(read_one<std::int32_t>("(Z)", "FFFFFFFF"), -1);
  EXPECT_EQ(read_one<float>("(Z8)", "3F800000"), 1.0f);
  EXPECT_EQ(read_one<FixedText<2>>("(Z4)", "4142"), "AB");
  EXPECT_EQ(read_error<std::int32_t>("(Z4)", "12G4"), ErrorNumber::bad_integer_char);
}

// The kind of the item decides, even where the characters would convert. E reports the same number
// as F.
TEST(InputKinds, MismatchesAreErrors) {
  EXPECT_EQ(read_error<float>("(I3)", "1"), ErrorNumber::i_not_integer);
  EXPECT_EQ(read_error<std::int32_t>("(L3)", "T"), ErrorNumber::l_not_logical);
  EXPECT_EQ(read_error<std::int32_t>("(F3.0)", "1"), ErrorNumber::f_not_real);
  EXPECT_EQ(read_error<FixedText<3>>("(E9.2)", "1"), ErrorNumber::f_not_real);
}

}  // namespace
}  // namespace quorvan::io
