/*
 * Returns false for every run and leaves the run unchanged.
 */
#include "mapper/difference_maps.h"

namespace quorvan {

bool difference_map(Run&) { return false; }

}  // namespace quorvan
