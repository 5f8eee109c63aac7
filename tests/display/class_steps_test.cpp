#include "display/class_steps.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "display/contour_lattice.h"

namespace quorvan::display {
namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();

struct Contours {
  float CINT;
  float XMID;
};

// Intervals of either sign and every size, with offsets that overflow,
// are infinite or are not numbers.
const std::vector<Contours> contour_sets{
    {1.0f, 0.0f},   {0.37f, 12.41f}, {-2.5f, 30.0f}, {1e-30f, 25.0f}, {1e-30f, 1e10f},
    {0.0f, 3.0f},   {3e38f, 1.0f},   {inf, 1.0f},    {-inf, 2.0f},    {nan, 1.0f},
    {2.0f, nan},    {1e-45f, 0.0f},  {0.1f, -7.3f},  {5.0f, 1e38f},   {1e20f, 3e38f}};

// Values about each class boundary XMID + (k - 7) CINT, a few steps of 32
// bits either side, then reals drawn from every bit pattern.
std::vector<float> probes(const Contours& c) {
  std::vector<float> values{0.0f, -0.0f, inf, -inf, nan, -nan,
                            std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min()};
  for (int k = 0; k <= 14; ++k) {
    float v = c.XMID + static_cast<float>(k - 7) * c.CINT;
    for (int i = 0; i < 24; ++i) v = std::nextafter(v, -inf);
    for (int i = 0; i < 48; ++i, v = std::nextafter(v, inf)) values.push_back(v);
  }
  std::uint32_t seed = 2024;
  for (int i = 0; i < 20000; ++i) {
    seed = seed * 1664525u + 1013904223u;
    values.push_back(std::bit_cast<float>(seed));
  }
  return values;
}

TEST(ClassSteps, EveryValueGetsTheClassThatTheQuotientGives) {
  for (const Contours& c : contour_sets) {
    const float offset = class_offset(c.CINT, c.XMID);
    const ClassSteps classes(c.CINT, offset);
    for (const float v : probes(c))
      ASSERT_EQ(classes(v), contour_class(v, c.CINT, offset))
          << v << " with CINT " << c.CINT << ", XMID " << c.XMID;
  }
}

TEST(ClassSteps, RunsCoverTheValuesInOrderWithTheirClasses) {
  for (const Contours& c : contour_sets) {
    const float offset = class_offset(c.CINT, c.XMID);
    const ClassSteps classes(c.CINT, offset);
    // A column that climbs through the classes and back, with values that
    // are not finite on the way.
    std::vector<float> column;
    for (int i = 0; i < 350; ++i) {
      const float t = static_cast<float>(i < 175 ? i : 350 - i) / 12.5f - 7.0f;
      column.push_back(c.XMID + t * c.CINT);
    }
    column[40] = nan;
    column[41] = inf;
    column[200] = -inf;
    std::size_t next = 0;
    int previous = 0;
    classes.runs(column, [&](std::size_t first, std::size_t last, int cls) {
      ASSERT_EQ(first, next);
      ASSERT_LE(first, last);
      for (std::size_t y = first; y <= last; ++y)
        ASSERT_EQ(cls, contour_class(column[y], c.CINT, offset)) << y << " with CINT " << c.CINT;
      EXPECT_NE(cls, previous) << "a run that could have gone on, at " << first;
      previous = cls;
      next = last + 1;
    });
    EXPECT_EQ(next, column.size());
  }
}

}  // namespace
}  // namespace quorvan::display
