#include "display/class_steps.h"

#include <limits>

#include "display/contour_lattice.h"

namespace quorvan::display {

// Over the finite values the quotient, its sum with the offset and the
// truncated, clamped class each keep or reverse the order of the values
// (an infinite or undefined interval or offset gives one class), so a
// class once left does not come back and each step is found by halving.
ClassSteps::ClassSteps(float CINT, float offset)
    : CINT_(CINT),
      offset_(offset),
      finite_top_(order_key(std::numeric_limits<float>::max())) {
  edges_.fill(finite_top_ + 1);
  const auto cls = [&](std::int32_t key) { return contour_class(from_key(key), CINT, offset); };
  std::int32_t low = order_key(-std::numeric_limits<float>::max());
  int current = cls(low);
  const int last = cls(finite_top_);
  edges_[0] = low;
  classes_[0] = static_cast<std::uint8_t>(current);
  for (std::size_t n = 1; current != last && n < class_count; ++n) {
    // The first key past `low` of another class.
    std::int64_t below = low;
    std::int64_t above = finite_top_;
    while (above - below > 1) {
      const std::int64_t mid = below + (above - below) / 2;
      (cls(static_cast<std::int32_t>(mid)) == current ? below : above) = mid;
    }
    low = static_cast<std::int32_t>(above);
    current = cls(low);
    edges_[n] = low;
    classes_[n] = static_cast<std::uint8_t>(current);
  }
}

int ClassSteps::off_the_steps(float value) const { return contour_class(value, CINT_, offset_); }

}  // namespace quorvan::display
