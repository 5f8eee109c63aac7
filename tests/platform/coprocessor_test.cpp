#include "platform/coprocessor.h"

#include <gtest/gtest.h>

namespace {

TEST(Coprocessor, PresentOnThisMachine) {
#if defined(__x86_64__) || defined(__i386__)
  EXPECT_TRUE(quorvan::platform::coprocessor_present());
  // The test leaves the unit as the process expects it: extended precision.
  // The operands are volatile so that the division runs on the unit, under
  // its precision control, and is not done by the compiler; a third rounded
  // to 53 or 24 bits would survive the trip through double unchanged.
  volatile long double one = 1.0L;
  volatile long double three = 3.0L;
  const long double third = one / three;
  EXPECT_NE(third, static_cast<long double>(static_cast<double>(third)));
#else
  GTEST_SKIP() << "no x87 unit on this architecture";
#endif
}

}  // namespace
