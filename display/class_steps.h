// The contour classes of one map as the values at which the class steps:
// contour_class divides in extended precision at every pixel, while its
// class moves at most eleven times along the line of finite reals.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "display/color_classes.h"

namespace quorvan::display {

class ClassSteps {
 public:
  ClassSteps(float CINT, float offset);

  // contour_class(value, CINT, offset), for every value.
  int operator()(float value) const {
    const int s = stretch(order_key(value));
    return s < 0 ? off_the_steps(value) : classes_[static_cast<std::size_t>(s)];
  }

  // draw(first, last, class) for each run of values of one class, in order.
  template <class Draw>
  void runs(std::span<const float> values, Draw&& draw) const {
    const float* const begin = values.data();
    const float* const end = begin + values.size();
    const float* first = begin;
    while (first != end) {
      const std::int32_t key = order_key(*first);
      const int s = stretch(key);
      const int cls = s < 0 ? off_the_steps(*first) : classes_[static_cast<std::size_t>(s)];
      // The keys of this stretch's finite values, from `low` on; none for a
      // value that is not finite.
      const auto low = static_cast<std::uint32_t>(s < 0 ? 0 : edges_[static_cast<std::size_t>(s)]);
      const std::uint32_t width =
          s < 0 ? 0u : static_cast<std::uint32_t>(edges_[static_cast<std::size_t>(s) + 1]) - low;
      const float* last = first + 1;
      while (last != end) {
        if (static_cast<std::uint32_t>(order_key(*last)) - low >= width && (*this)(*last) != cls)
          break;
        ++last;
      }
      draw(static_cast<std::size_t>(first - begin), static_cast<std::size_t>(last - begin) - 1,
           cls);
      first = last;
    }
  }

  // The reals in their order as whole numbers: -0 just below +0, the
  // infinities just outside the finite values, what is not a number
  // beyond them.
  static std::int32_t order_key(float value) {
    const auto bits = std::bit_cast<std::int32_t>(value);
    return bits < 0 ? bits ^ 0x7FFFFFFF : bits;
  }
  static float from_key(std::int32_t key) {
    return std::bit_cast<float>(key < 0 ? key ^ 0x7FFFFFFF : key);
  }

 private:
  // The stretch of one class that holds the finite value of `key`, or -1.
  int stretch(std::int32_t key) const {
    if (key < edges_[0] || key > finite_top_) return -1;
    int passed = 0;
    for (std::size_t i = 1; i < edges_.size(); ++i) passed += key >= edges_[i];
    return passed;
  }
  // An infinity or not a number.
  int off_the_steps(float value) const;

  float CINT_;
  float offset_;
  std::int32_t finite_top_;
  // Where each stretch starts, then the key of +infinity where the last one
  // ends; one more than the twelve stretches there can be, which lets the
  // comparisons go four at a time.
  std::array<std::int32_t, class_count + 1> edges_{};
  // The class of each stretch.
  std::array<std::uint8_t, class_count + 1> classes_{};
};

}  // namespace quorvan::display
