/*
 * Each case writes one value under one format and compares the whole record, blanks included, with
 * the expected text. Rounding, signs, scale factors and the choice of form are fixed by tables of
 * reals that one helper runs through. A number that does not fit its field prints as asterisks and
 * is no error, whereas an item of the wrong kind for its descriptor gives an error number.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "io/fixed_text.h"
#include "io/items.h"
#include "memory_records.h"

namespace quorvan::io {
namespace {

using testing::written;

// Each format ends with a literal "|" so that trailing blanks show.
std::string field(std::string_view format, auto value) {
  const auto records = written(format, value);
  EXPECT_EQ(records.size(), 1u) << format;
  // A failed EXPECT_EQ does not leave the function, so an empty list must not reach front().
  return records.empty() ? std::string() : records.front();
}

struct RealCase {
  std::string_view format;
  float value;
  std::string_view expected;
};

void check(std::span<const RealCase> cases) {
  for (const auto& c : cases)
    EXPECT_EQ(field(c.format, c.value), c.expected) << c.format << " " << c.value;
}

TEST(FixedOutput, RoundsExactTiesDown) {
  const RealCase cases[] = {
      {"(F5.2,'|')", 0.125f, " 0.12|"},
      {"(F5.2,'|')", 0.126f, " 0.13|"},
      {"(F5.2,'|')", 0.375f, " 0.37|"},
      {"(F3.0,'|')", 2.5f, " 2.|"},
      {"(F3.0,'|')", 3.5f, " 3.|"},
      {"(F5.1,'|')", 0.25f, "  0.2|"},
      {"(F5.2,'|')", 0.006f, " 0.01|"},
      {"(F5.2,'|')", 0.005f, " 0.00|"},  // stored just below 0.005
      {"(F5.2,'|')", 9.996f, "10.00|"},
      {"(F4.0,'|')", 99.5f, " 99.|"},
  };
  check(cases);
}

TEST(FixedOutput, SignZeroAndNarrowFields) {
  const RealCase cases[] = {
      {"(F4.3,'|')", 0.5f, ".500|"},
      {"(F5.2,'|')", 0.05f, " 0.05|"},
      {"(F5.2,'|')", -0.05f, "-0.05|"},
      {"(F5.2,'|')", -0.001f, " 0.00|"},
      {"(F5.2,'|')", -0.0f, " 0.00|"},
      {"(F5.2,'|')", 0.0f, " 0.00|"},
      {"(F3.2,'|')", 0.0f, ".00|"},
      {"(F4.3,'|')", -0.5f, "****|"},
      {"(F5.2,'|')", 99.999f, "*****|"},
      {"(F5.1,'|')", 1234.5f, "*****|"},
      {"(F7.2,'|')", -12.345f, " -12.35|"},  // stored above the tie
      {"(F6.0,'|')", -0.4f, "    0.|"},
      {"(SP,F6.2,'|')", 1.5f, " +1.50|"},
      {"(SP,F4.2,'|')", 1.5f, "****|"},
      {"(SP,F5.2,'|')", 0.0f, " 0.00|"},
  };
  check(cases);
}

TEST(FixedOutput, NineSignificantDigitsAtMost) {
  const RealCase cases[] = {
      {"(F11.6,'|')", 1234.5677f, "1234.567750|"},
      {"(F12.0,'|')", 16777216.0f, "   16777216.|"},
      {"(F14.0,'|')", 1.0e12f, " 999999996000.|"},  // stored as 999999995904
      {"(F12.10,'|')", 0.1f, "0.1000000010|"},      // 0.100000001490116...
      {"(F20.0,'|')", std::numeric_limits<float>::infinity(), "********************|"},
  };
  check(cases);
}

// Under F output kP multiplies by 10 to the power k, the reverse of input: 2P prints 1.2345 as
// 123.45.
TEST(FixedOutput, ScaleFactor) {
  const RealCase cases[] = {
      {"(2P,F8.2,'|')", 1.2345f, "  123.45|"},
      {"(-1P,F6.3,'|')", 12.5f, " 1.250|"},
      {"(1P,F5.2,0P,'|')", 0.0f, " 0.00|"},
  };
  check(cases);
}

// The digits stand after the point as 0.dddd, and the leading zero is given up if the field is one
// column short. Rounding comes before the exponent is settled: 0.99996 with three digits becomes
// 1.000 and prints as 0.100E+01. 1.0e-12 is 0.1E-11, whose exponent has one digit too many for E1.
TEST(ExponentOutput, Forms) {
  const RealCase cases[] = {
      {"(E11.4,'|')", 12345.6f, " 0.1235E+05|"},
      {"(E11.4,'|')", 0.05f, " 0.5000E-01|"},
      {"(E11.4,'|')", 0.0f, " 0.0000E+00|"},
      {"(E11.4,'|')", -12345.6f, "-0.1235E+05|"},
      {"(E10.4,'|')", -12345.6f, "-.1235E+05|"},
      {"(E9.4,'|')", -12345.6f, "*********|"},
      {"(D11.4,'|')", 12345.6f, " 0.1235D+05|"},
      {"(E12.4E3,'|')", 12345.6f, " 0.1235E+005|"},
      {"(E10.3E1,'|')", 1.0e-12f, "**********|"},
      {"(E11.3,'|')", 0.99996f, "  0.100E+01|"},
      {"(E11.3,'|')", 1.0e-40f, "  0.100E-39|"},
      {"(SP,E11.4,'|')", 5.0f, "+0.5000E+01|"},
  };
  check(cases);
}

// The scale factor moves the point and the exponent together, so the value stays the same. With k
// above zero, k digits stand before the point and d - k + 1 after it: 2P with d = 4 gives
// 12.346E+03. With k below zero, zeros follow the point and use up digits of d. For d = 3, k = 5
// and k = -3 are just out of range and give asterisks.
TEST(ExponentOutput, ScaleFactorMovesDigitsBeforeThePoint) {
  const RealCase cases[] = {
      {"(1P,E11.4,'|')", 12345.6f, " 1.2346E+04|"},
      {"(2P,E11.4,'|')", 12345.6f, " 12.346E+03|"},
      {"(-1P,E11.4,'|')", 12345.6f, " 0.0123E+06|"},
      {"(5P,E11.3,'|')", 12345.6f, "***********|"},
      {"(-3P,E11.3,'|')", 12345.6f, "***********|"},
  };
  check(cases);
}

// Values from 0.1 to below 10 to the power d print without an exponent, with blanks in its place;
// others, zero included, take the E form. 9999.7 is below 10000 and keeps the first form though it
// prints as 10000., while -0.099999 takes the E form though it rounds to -0.1000E+00. The scale
// factor acts in the E form only.
TEST(GeneralOutput, ChoosesFormByUnroundedValue) {
  const RealCase cases[] = {
      {"(G11.4,'|')", 0.0f, " 0.0000E+00|"},
      {"(G11.4,'|')", 0.1f, " 0.1000    |"},
      {"(G11.4,'|')", 5.0f, "  5.000    |"},
      {"(G11.4,'|')", 12.3456f, "  12.35    |"},
      {"(G11.4,'|')", 9999.7f, " 10000.    |"},
      {"(G11.4,'|')", 12345.6f, " 0.1235E+05|"},
      {"(G11.4,'|')", 0.05f, " 0.5000E-01|"},
      {"(G11.4,'|')", -0.099999f, "-0.1000E+00|"},
      {"(G12.4E3,'|')", 5.0f, "  5.000     |"},
      {"(2P,G11.4,'|')", 5.0f, "  5.000    |"},
      {"(1P,G11.4,'|')", 12345.6f, " 1.2346E+04|"},
      {"(G5.1,'|')", 0.5f, "*****|"},
  };
  check(cases);
}

TEST(IntegerOutput, RightJustifiedWithAsterisks) {
  const struct {
    std::string_view format;
    std::int32_t value;
    std::string_view expected;
  } cases[] = {
      {"(I3,'|')", 1234, "***|"},
      {"(I3,'|')", -12, "-12|"},
      {"(I3,'|')", 5, "  5|"},
      {"(I3,'|')", 0, "  0|"},
      {"(I2,'|')", -12, "**|"},
      {"(I11,'|')", std::numeric_limits<std::int32_t>::min(), "-2147483648|"},
      {"(SP,I3,'|')", 12, "+12|"},
      {"(SP,I2,'|')", 12, "**|"},
      {"(I6.4,'|')", -12, " -0012|"},
      {"(I3.0,'|')", 0, "   |"},
      {"(I3.3,'|')", 1234, "***|"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(field(c.format, c.value), c.expected) << c.format << " " << c.value;
}

// A wide field puts the text at its right end. A narrow one keeps the leftmost characters, where
// input keeps the rightmost.
TEST(TextOutput, WidthAgainstItemLength) {
  const FixedText<4> four("ABCD");
  EXPECT_EQ(field("(A10,'|')", four), "      ABCD|");
  EXPECT_EQ(field("(A2,'|')", four), "AB|");
  EXPECT_EQ(field("(A,'|')", four), "ABCD|");
  EXPECT_EQ(field("(1A,'|')", four), "ABCD|");
  // A whole number or real holds four characters as its bytes.
  std::int32_t held = 0;
  std::memcpy(&held, "*--*", 4);
  EXPECT_EQ(field("(A,'|')", held), "*--*|");
  float as_real = 0.0f;
  std::memcpy(&as_real, "WXYZ", 4);
  EXPECT_EQ(field("(A6,'|')", as_real), "  WXYZ|");
}

// Z alone prints two digits for each byte of the item. A given width may drop leading zeros but no
// other digit: 0x1A2B fits Z4 and fills Z3 with asterisks.
TEST(LogicalAndHexOutput, Fields) {
  EXPECT_EQ(field("(L3,'|')", Logical{1}), "  T|");
  EXPECT_EQ(field("(L1,'|')", Logical{0}), "F|");
  EXPECT_EQ(field("(Z,'|')", std::int32_t{0x1A2B}), "00001A2B|");
  EXPECT_EQ(field("(Z10,'|')", std::int32_t{-1}), "  FFFFFFFF|");
  EXPECT_EQ(field("(Z4,'|')", std::int32_t{0x1A2B}), "1A2B|");
  EXPECT_EQ(field("(Z3,'|')", std::int32_t{0x1A2B}), "***|");
  EXPECT_EQ(field("(Z,'|')", 1.0f), "3F800000|");
  EXPECT_EQ(field("(Z,'|')", FixedText<2>("AB")), "4142|");
}

TEST(OutputKinds, MismatchesAreErrors) {
  using testing::error_of;
  // F, E, D and G all refuse a whole number, a logical or a text with the same error number; no
  // item is converted to fit.
  const FixedText<3> text("ABC");
  EXPECT_EQ(error_of([&] { written("(I3)", 1.0f); }), ErrorNumber::i_not_integer);
  EXPECT_EQ(error_of([&] { written("(I3)", text); }), ErrorNumber::i_not_integer);
  EXPECT_EQ(error_of([&] { written("(L3)", 1); }), ErrorNumber::l_not_logical);
  EXPECT_EQ(error_of([&] { written("(F7.2)", 1); }), ErrorNumber::f_not_real);
  EXPECT_EQ(error_of([&] { written("(E9.2)", Logical{1}); }), ErrorNumber::f_not_real);
  EXPECT_EQ(error_of([&] { written("(D9.2)", text); }), ErrorNumber::f_not_real);
  EXPECT_EQ(error_of([&] { written("(G9.2)", 1); }), ErrorNumber::f_not_real);
}

}  // namespace
}  // namespace quorvan::io
