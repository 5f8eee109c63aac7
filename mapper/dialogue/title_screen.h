// The title screen of the first pass and the menu of value forms.
#pragma once

#include "io/fixed_text.h"

namespace quorvan {

// The title screen: seventeen console records.
void MESS1();
// The menu of value forms for the climate variable ("T" or "R"); any other
// variable gets no menu.
void MESS2(const FixedText<1>& CLIVAR);

}  // namespace quorvan
