/*
 * Checks that allocate_reals hands out zeroed arrays and reports failure as an empty result, both
 * for an impossible size and under a scoped shortage.
 */
#include "platform/work_memory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvan::platform {
namespace {

TEST(WorkMemory, ArraysAreZeroFilled) {
  const auto reals = allocate_reals(640);
  ASSERT_TRUE(reals);
  EXPECT_EQ(reals->size(), 640U);
  EXPECT_TRUE(std::all_of(reals->begin(), reals->end(), [](float v) { return v == 0.0F; }));
}

TEST(WorkMemory, TooLargeAnArrayGivesNothing) {
  // At four bytes a float this is 2^64 bytes, which wraps to 0 in a 64-bit size.
  EXPECT_FALSE(allocate_reals(std::size_t{1} << 62));
}

TEST(WorkMemory, ShortageGrantsTheFirstAllocationsOnlyWhileItLasts) {
  {
    WorkMemoryShortage shortage(2);
    EXPECT_TRUE(allocate_reals(96));
    EXPECT_TRUE(allocate_reals(96));
    // The shortage counts allocations, not elements, so even one float is refused.
    EXPECT_FALSE(allocate_reals(1));
    EXPECT_FALSE(allocate_reals(1));
  }
  EXPECT_TRUE(allocate_reals(350));
}

}  // namespace
}  // namespace quorvan::platform
