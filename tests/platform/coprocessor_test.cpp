#include "platform/coprocessor.h"

#include <gtest/gtest.h>

namespace {

TEST(Coprocessor, PresentOnThisMachine) {
#if defined(__x86_64__) || defined(__i386__)
  EXPECT_TRUE(quorvan::platform::coprocessor_present());
  // The test leaves the unit as the process expects it: extended precision.
  volatile long double third = 1.0L / 3.0L;
  EXPECT_NE(static_cast<double>(third), static_cast<double>(static_cast<float>(third)));
#else
  GTEST_SKIP() << "no x87 unit on this architecture";
#endif
}

}  // namespace
