#include "mapper/map_kinds.h"

namespace quorvan {

void make_map(Run&) {}

}  // namespace quorvan
