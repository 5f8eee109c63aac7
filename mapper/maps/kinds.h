// The map itself, once its elements, title and screen answer are known: the
// display of a stored BASE on the first map of its pass, then the map's kind
// (a single year, or an average of its elements with its t test), which
// computes it and draws it, or hands it to the difference branch, and the
// form maps that follow.
#pragma once

#include "mapper/run.h"

namespace quorvan {

void make_map(Run& run);

}  // namespace quorvan
