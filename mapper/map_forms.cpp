/*
 * Both steps have empty bodies and leave the run unchanged.
 */
#include "mapper/map_forms.h"

namespace quorvan {

void set_pass_format_code(Run&) {}
void set_title_words(Run&) {}

}  // namespace quorvan
