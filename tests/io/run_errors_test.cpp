#include "io/run_errors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "io/records.h"
#include "io/routine_scope.h"

namespace quorvan {
namespace {

struct Probe {
  static std::source_location INPUT2() { return std::source_location::current(); }
};
std::source_location CONVERT(int) { return std::source_location::current(); }
// A statement in a lambda belongs to the function around it.
std::source_location STOPJOB(int) {
  return [] { return std::source_location::current(); }();
}

// Compilers spell the unnamed namespace and lambdas differently; these
// functions sit in one so that every spelling is met.
TEST(RoutineName, IsTheFunctionsOwnName) {
  EXPECT_EQ(routine_name(Probe::INPUT2()), "INPUT2");
  EXPECT_EQ(routine_name(CONVERT(0)), "CONVERT");
  EXPECT_EQ(routine_name(STOPJOB(0)), "STOPJOB");
}

TEST(IoError, CarriesNumberAndRoutine) {
  const IoError e(ErrorNumber::bad_integer_char, CONVERT(1));
  EXPECT_EQ(number_value(e.number()), 2514);
  EXPECT_EQ(e.routine(), "CONVERT");
  EXPECT_FALSE(error_message(ErrorNumber::bad_integer_char).empty());
  EXPECT_EQ(e.message(), error_message(ErrorNumber::bad_integer_char));
}

// The numbers are those the error report has always shown, each with a
// message of its own.
TEST(ErrorNumber, NumbersAndMessages) {
  using enum ErrorNumber;
  const struct {
    ErrorNumber number;
    std::int32_t shown;
  } cases[] = {
      {end_of_file, -1},
      {open_new_exists, 2013},
      {open_new_no_name, 2014},
      {open_old_missing, 2015},
      {open_old_no_name, 2016},
      {open_scratch_named, 2017},
      {unit_not_connected, 2021},
      {file_refused, 2022},
      {literal_on_input, 2500},
      {literal_past_record, 2501},
      {exponent_too_wide, 2503},
      {field_past_record, 2504},
      {decimals_over_width, 2505},
      {min_digits_over_width, 2509},
      {hollerith_on_input, 2510},
      {decimals_missing, 2512},
      {bad_integer_char, 2514},
      {bad_format_char, 2515},
      {no_open_paren, 2516},
      {bad_logical, 2518},
      {bad_real_char, 2519},
      {bad_letter_after_repeat, 2520},
      {i_not_integer, 2525},
      {l_not_logical, 2526},
      {f_not_real, 2527},
      {sign_at_field_end, 2530},
      {integer_overflow, 2531},
      {position_past_record, 2532},
      {zero_repeat, 2533},
      {missing_separator, 2536},
      {no_data_edit, 2540},
      {layout_outline_unended, 2601},
      {layout_header_range, 2602},
      {no_line_end, 3023},
      {record_too_long, 3024},
      {no_coprocessor, 4001},
  };
  std::set<std::string_view> messages;
  for (const auto& c : cases) {
    EXPECT_EQ(number_value(c.number), c.shown);
    EXPECT_TRUE(messages.insert(error_message(c.number)).second) << c.shown;
  }
  EXPECT_FALSE(messages.contains(error_message(ErrorNumber{0})));
}

// Reported under the routine's own name, the error still says which file.
TEST(IoError, KeepsItsDetailUnderTheRoutinesName) {
  try {
    in_routine("INPUT2", [] {
      throw IoError(ErrorNumber::open_old_missing, CONVERT(1), {}, "A.DAT (resolved to /d/A.DAT)");
    });
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.routine(), "INPUT2");
    EXPECT_EQ(e.message(), "file not found (status OLD): A.DAT (resolved to /d/A.DAT)");
  }
}

void helper() { throw IoError(ErrorNumber::end_of_file); }

// A routine of ours that a helper runs names the error, and a routine
// called from another keeps its own name.
TEST(InRoutine, TheInnermostRoutineNamesTheError) {
  struct Case {
    const char* expected;
    std::function<void()> body;
  };
  const Case cases[] = {
      {"helper", helper},
      {"INPUT1", [] { in_routine("INPUT1", helper); }},
      {"MESS1", [] { in_routine("INPUT1", [] { in_routine("MESS1", helper); }); }},
      {"PRINTMP",
       [] {
         in_routine("QUORVAN", [] {
           throw IoError(ErrorNumber::layout_header_range, std::source_location::current(),
                         "PRINTMP");
         });
       }},
  };
  for (const Case& c : cases) {
    try {
      c.body();
      ADD_FAILURE() << c.expected << ": no error";
    } catch (const IoError& e) {
      EXPECT_EQ(e.routine(), c.expected);
    }
  }
}

// A transfer error caught as any exception still tells what it was.
TEST(TransferError, IsAnExceptionWithItsMessage) {
  try {
    throw io::TransferError(ErrorNumber::record_too_long);
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string_view(e.what()), error_message(ErrorNumber::record_too_long));
  }
}

}  // namespace
}  // namespace quorvan
