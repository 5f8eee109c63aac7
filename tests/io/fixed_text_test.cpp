/*
 * One table compares fixed texts of several lengths with literals, a view, a string and each
 * other, in both operand orders. The comparisons run while the table is built, and the loop only
 * checks the stored results.
 */
#include "io/fixed_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quorvan {
namespace {

// Texts compare as the program compares them: the shorter is padded with
// blanks, never the longer cut.
TEST(FixedText, EqualWhenTheShorterPaddedWithBlanksIsTheLonger) {
  // Padding uses blanks, so a text of zero bytes equals neither an empty text nor a blank one.
  const FixedText<3> unset = FixedText<3>::filled('\0');
  const std::string_view typed = "NO";
  // The operand types differ from row to row, so a row can keep only the result, and `what` is the
  // one clue to a failed case.
  const struct {
    const char* what;
    bool equal;
    bool expected;
  } cases[] = {
      {"one letter against a longer flag", FixedText<1>("N") == "NO ", false},
      {"the same, operands swapped", "NO " == FixedText<1>("N"), false},
      {"longer than the text", FixedText<4>("BASE") == "BASEX", false},
      {"trailing blanks of the text", FixedText<3>("NO") == "NO", true},
      {"trailing blanks of the other side", FixedText<2>("NO") == "NO  ", true},
      {"a view", FixedText<3>("NO ") == typed, true},
      {"a std::string", FixedText<4>("AVG") == std::string("AVG "), true},
      {"last character differs", FixedText<3>("YES") == "YE", false},
      {"case", FixedText<1>("y") == "Y", false},
      {"blank against empty", FixedText<10>() == "", true},
      {"zero bytes are not blanks", unset == "", false},
      {"unset flag against YES", unset == "YES", false},
      {"texts of two lengths", FixedText<15>("QUOREF.DAT") == FixedText<20>("QUOREF.DAT"), true},
      {"texts of two lengths, longer one longer", FixedText<5>("ABC D") == FixedText<3>("ABC"),
       false},
      {"not equal", FixedText<3>("YES") != "NO ", true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.equal, c.expected) << c.what;
}

}  // namespace
}  // namespace quorvan
