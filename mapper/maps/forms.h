// Title words and the form of the values: per pass, and the form maps that
// close every map.
#pragma once

#include "mapper/run.h"

namespace quorvan {

// The format code of the pass, before the input files are read.
void set_pass_format_code(Run& run);
// Title words 5 to 12 and the output form of the pass, after the input
// files are read; saves words 5 and 6 and FORMOUT for every map. Stops the
// run when no form was chosen.
void set_title_words(Run& run);
// The per-map settings as the pass set them: title words 1 and 8 and
// MAPTYPE blank, words 5 and 6 and FORMOUT from their saved copies.
void restore_pass_words(Run& run);
// The common tail of a map that was neither skipped nor made the BASE set:
// in the normal, departure and untransformed forms the map and its t-value
// map; nothing in the default form, which the map's kind has drawn.
void draw_form_maps(Run& run);

}  // namespace quorvan
