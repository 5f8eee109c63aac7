#include "mapper/input_files.h"

namespace quorvan {

void read_input_files(Run&) {}

}  // namespace quorvan
