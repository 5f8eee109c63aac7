/*
 * Tables of format texts go through the parser twice: in static assertions while the program
 * compiles, where format_error returns the error, and again when the tests run, where parse_format
 * throws it. Both ways must accept the same texts and give the same number for each rejected one.
 * Further tests compare written records to show which differences in spelling have no effect, and
 * check that the cache gives one parse for one text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "io/format.h"
#include "io/format_cache.h"
#include "io/format_check.h"
#include "io/run_errors.h"
#include "memory_records.h"

namespace quorvan::io {
namespace {

using testing::error_of;
using testing::written;

// Empty when the text parses; the parse itself is dropped.
std::optional<ErrorNumber> parse_error(std::string_view text) {
  return error_of([&] { parse_format(text); });
}

// The program's own constant formats.
constexpr std::string_view program_formats[] = {
    "(1X,I4,' YEARS MAPPED: ',I5,21I5/(5X,25I5))",
    "(19X,I4,' YEARS MAPPED:',14I5/(29X,16I5))",
    "(1000(18F7.3,/))",
    "(13(8X,7F11.6,/),8X,5F11.6)",
    "(10X,'BLANK<',F5.2,10('<[',A1,']<',F5.2),'<[',A1,']',1A,6X,5(9X,A1),6X,6(9X,A1),/)",
    "(1H ,5H*****,'ERROR--NOSTA= ',I4,' GREATER THEN NROWC= ',I4)",
    "(1H(,A1,7H10,20X,)",
    "(1H(,I3,3HA1))",
    "(2H(F,I2,1H.,I2,1H))",
    "(' YEARS.  If NUMBER OF YEARS is blank, it will ',        'be set to 1. '   ,/,' A')",
    "(/' USE PREVIOUSLY SELECTED YEARS FROM FILE READ.DAT?','(N) ')",
    "(8X,I4,1X,I4,1X,I5,6X,I3,5X,A9,/2X,A6,//,10X,I4,/,8A10)",
    "(1H ,5X,I4,' SUBPERIODS: ',10(2X,I4,1X,I3)/(12X,12(2X,I4,1X,I3)))",
    "(  5X,130A1)",
    "(A  5)",
    "(1X,10G11.4)",
    "(I4,12F6.2/(4X,12F6.2))",
};

// Besides the descriptors, these rows hold the liberties the parser allows: lower case, doubled
// and trailing commas, an empty list, a scale factor joined to its descriptor as in 1PE12.4, and
// characters after the last parenthesis that would be errors inside it.
constexpr std::string_view every_element[] = {
    "(I3,I5.3,F7.2,E12.4,E12.4E3,D12.4,G11.4,G12.4E2,A,A5,L2,Z,Z8)",
    "(3X,T5,TL2,TR3,4HAB D,'it''s',/,:,\\)",
    "(-1P,F7.2,+2P,F7.2,0P,BN,BZ,S,SS,SP)",
    "(1PE12.4,2(3(I2),/))",
    "(i3,f7.2,e12.4,tl1,tr1,bn,bz,sp,ss,1p,4h...., 5x)",
    "(I3)\"$ anything at all",
    "( I3 , , I4 ,)",
    "()",
};

struct ErrorCase {
  std::string_view format;
  ErrorNumber number;
};
// A text that ends too soon counts as a missing separator: an open parenthesis, an open quote, or
// 5H with fewer than five characters left. A repeat count must not be zero and cannot stand before
// T or a quoted literal, and a signed number is refused before X.
constexpr ErrorCase error_cases[] = {
    {"I3)", ErrorNumber::no_open_paren},
    {"", ErrorNumber::no_open_paren},
    {"  A(I3)", ErrorNumber::no_open_paren},
    {"(I3,\"AB\")", ErrorNumber::bad_format_char},
    {"(I3,$)", ErrorNumber::bad_format_char},
    {"(Q3)", ErrorNumber::bad_format_char},
    {"(I)", ErrorNumber::bad_format_char},
    {"(BX)", ErrorNumber::bad_format_char},
    {"(I3 I4)", ErrorNumber::missing_separator},
    {"(A'X')", ErrorNumber::missing_separator},
    {"(2(I3)I4)", ErrorNumber::missing_separator},
    {"(E12.4E)", ErrorNumber::missing_separator},
    {"(I3", ErrorNumber::missing_separator},
    {"('open", ErrorNumber::missing_separator},
    {"(5HAB)", ErrorNumber::missing_separator},
    {"(0I3)", ErrorNumber::zero_repeat},
    {"(0(I3))", ErrorNumber::zero_repeat},
    {"(2T5)", ErrorNumber::bad_letter_after_repeat},
    {"(3'AB')", ErrorNumber::bad_letter_after_repeat},
    {"(-2X)", ErrorNumber::bad_letter_after_repeat},
    {"(F7)", ErrorNumber::decimals_missing},
    {"(E10.)", ErrorNumber::decimals_missing},
    {"(G11)", ErrorNumber::decimals_missing},
    {"(F3.4)", ErrorNumber::decimals_over_width},
    {"(E10.11)", ErrorNumber::decimals_over_width},
    {"(E10.4E6)", ErrorNumber::exponent_too_wide},
    {"(G8.4E4)", ErrorNumber::exponent_too_wide},
    {"(I3.4)", ErrorNumber::min_digits_over_width},
};

// Literal texts are parsed while the program compiles, by the same parser:
// each table gives the same outcome there as when a statement runs.
constexpr bool all_parse(std::span<const std::string_view> formats) {
  return std::ranges::none_of(formats,
                              [](std::string_view f) { return format_error(f).has_value(); });
}
constexpr bool all_fail_with_their_numbers() {
  return std::ranges::all_of(error_cases,
                             [](const ErrorCase& c) { return format_error(c.format) == c.number; });
}
// A failed assertion does not tell which text caused it. The tests below run the same tables again
// and print the text, so a new row belongs in the table and not in a test.
static_assert(all_parse(program_formats));
static_assert(all_parse(every_element));
static_assert(all_fail_with_their_numbers());

TEST(FormatParser, AcceptsTheProgramsFormats) {
  for (const auto f : program_formats) EXPECT_EQ(parse_error(f), std::nullopt) << f;
}

TEST(FormatParser, AcceptsEveryElement) {
  for (const auto f : every_element) EXPECT_EQ(parse_error(f), std::nullopt) << f;
}

TEST(FormatParser, ErrorNumbers) {
  for (const auto& c : error_cases) EXPECT_EQ(parse_error(c.format), c.number) << c.format;
}

// Each odd spelling is compared with the records of the plain one, so the case holds whatever the
// rounding. Tabs count as blanks, even within a number: "1 0" is 10.
TEST(FormatParser, BlanksCaseAndTrailingTextDoNotMatter) {
  EXPECT_EQ(written("(F 5. 2)", 3.14159f), written("(F5.2)", 3.14159f));
  EXPECT_EQ(written("(\tf 1 0 . 3,i\t4)", 2.5f, 7), written("(F10.3,I4)", 2.5f, 7));
  EXPECT_EQ(written("(I3)  (I9) more", 5), written("(I3)", 5));
  // Blanks inside literals and nH text are kept.
  EXPECT_EQ(written("( ' a  b ' , 3H c )"), std::vector<std::string>{" a  b  c "});
  // Two apostrophes inside quotes give one. After 1H the apostrophe is simply the one counted
  // character and opens no literal.
  EXPECT_EQ(written("('it''s',1H')"), std::vector<std::string>{"it's'"});
}

TEST(FormatCache, SameTextSameParse) {
  const auto a = cached_format("(I3,F7.2)");
  EXPECT_EQ(a, cached_format("(I3,F7.2)"));
  EXPECT_NE(a, cached_format("(I3,F7.3)"));
  // A text with an error throws from the cache just as it does from the parser.
  EXPECT_EQ(error_of([] { cached_format("(I3 I4)"); }), ErrorNumber::missing_separator);
}

}  // namespace
}  // namespace quorvan::io
