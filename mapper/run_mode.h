// Which steps of the dialogue and of the pass a pass runs.
#pragma once

namespace quorvan {

enum class RunMode {
  typed,        // "NO ": a first pass, whose periods are typed
  read_back,    // "NEI": periods read back from the selected-years file, with
                // new input data in a later pass
  new_periods,  // "NEP": a later pass on the same input data, periods typed anew
};

}  // namespace quorvan
