// The map itself, once its elements, title and screen answer are known:
// its kind computes it and the output sequence draws it.
#pragma once

#include "mapper/run.h"

namespace quorvan {

void make_map(Run& run);

}  // namespace quorvan
