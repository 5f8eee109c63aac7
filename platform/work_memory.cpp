/*
 * Hands out zeroed arrays and turns both ways a vector can fail to allocate into an empty result.
 * A counter shared by the whole process, set while a shortage object lives, can refuse earlier.
 */
#include "platform/work_memory.h"

#include <new>
#include <stdexcept>

namespace quorvan::platform {
namespace {

// Allocations still granted while a shortage is in force.
std::optional<int>& granted_left() {
  static std::optional<int> left;
  return left;
}

}  // namespace

std::optional<std::vector<float>> allocate_reals(std::size_t count) {
  if (auto& left = granted_left()) {
    // With 2 granted, the third call finds 0 here.
    if (*left == 0) return std::nullopt;
    --*left;
  }
  try {
    return std::vector<float>(count, 0.0F);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  } catch (const std::length_error&) {
    return std::nullopt;
  }
}

WorkMemoryShortage::WorkMemoryShortage(int granted) { granted_left() = granted; }

WorkMemoryShortage::~WorkMemoryShortage() { granted_left().reset(); }

}  // namespace quorvan::platform
