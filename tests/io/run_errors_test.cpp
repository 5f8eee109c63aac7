#include "io/run_errors.h"

#include <gtest/gtest.h>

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
}

}  // namespace
}  // namespace quorvan
