// Title words and the form of the values: per pass, and the common tail of
// every map.
#pragma once

#include "mapper/run.h"

namespace quorvan {

// The format code of the pass, before the input files are read.
void set_pass_format_code(Run& run);
// Title words 5 to 12 and the output form of the pass, after the input
// files are read.
void set_title_words(Run& run);

}  // namespace quorvan
