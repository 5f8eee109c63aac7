#include "io/run_errors.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>

#include "io/records.h"
#include "io/routine_scope.h"

namespace quorvan {
namespace {

struct Probe {
  static std::source_location INPUT2() { return std::source_location::current(); }
};
std::source_location CONVERT(int) { return std::source_location::current(); }

TEST(RoutineName, IsTheFunctionsOwnName) {
  EXPECT_EQ(routine_name(Probe::INPUT2()), "INPUT2");
  EXPECT_EQ(routine_name(CONVERT(0)), "CONVERT");
}

TEST(IoError, CarriesNumberAndRoutine) {
  const IoError e(ioerr::bad_integer_char, CONVERT(1));
  EXPECT_EQ(e.number(), 2514);
  EXPECT_EQ(e.routine(), "CONVERT");
  EXPECT_FALSE(error_message(2514).empty());
  EXPECT_EQ(e.message(), error_message(2514));
}

// Reported under the routine's own name, the error still says which file.
TEST(IoError, KeepsItsDetailUnderTheRoutinesName) {
  try {
    in_routine("INPUT2", [] {
      throw IoError(ioerr::open_old_missing, CONVERT(1), {}, "A.DAT (resolved to /d/A.DAT)");
    });
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.routine(), "INPUT2");
    EXPECT_EQ(e.message(), "file not found (status OLD): A.DAT (resolved to /d/A.DAT)");
  }
}

void helper() { throw IoError(ioerr::end_of_file); }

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
           throw IoError(ioerr::layout_header_range, std::source_location::current(), "PRINTMP");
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
    throw io::TransferError(ioerr::record_too_long);
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string_view(e.what()), error_message(ioerr::record_too_long));
  }
}

}  // namespace
}  // namespace quorvan
