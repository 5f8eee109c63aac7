// Legend labels: values written under the format code w.d of the map.
#pragma once

#include <string>

namespace quorvan::display {

// "%w.df", the format code written with one decimal between "%" and "f".
std::string legend_label_format(float FMTCODE);

// The value in fixed point, right-justified in at least w characters with
// d decimals.
std::string legend_label(long double value, float FMTCODE);

}  // namespace quorvan::display
