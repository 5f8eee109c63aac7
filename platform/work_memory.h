// Zero-filled work arrays of reals that live for one call. An allocation
// that cannot be had gives nothing instead of throwing, so the caller can
// report it and clean up; an array is released when it goes.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace quorvan::platform {

std::optional<std::vector<float>> allocate_reals(std::size_t count);

// For tests of a caller's out-of-memory paths: while one lives, the first
// `granted` allocations succeed and every later one fails.
class WorkMemoryShortage {
 public:
  explicit WorkMemoryShortage(int granted);
  ~WorkMemoryShortage();
  WorkMemoryShortage(const WorkMemoryShortage&) = delete;
  WorkMemoryShortage& operator=(const WorkMemoryShortage&) = delete;
};

}  // namespace quorvan::platform
