#include "mapper/base_files.h"

namespace quorvan {

void read_base_set(Run&) {}

}  // namespace quorvan
