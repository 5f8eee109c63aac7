// The yes/no settings of the dialogue, and the three characters that a
// record shows of one.
#pragma once

#include "io/fixed_text.h"

namespace quorvan {

// A setting answered yes or no, or one that the dialogue never set, which
// is neither.
enum class Flag { unset, yes, no };

// "YES", "NO " or, never set, three zero bytes.
inline FixedText<3> flag_text(Flag f) {
  switch (f) {
    case Flag::yes: return "YES";
    case Flag::no: return "NO ";
    case Flag::unset: break;
  }
  return FixedText<3>::filled('\0');
}

}  // namespace quorvan
