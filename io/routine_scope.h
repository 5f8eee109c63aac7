// Statements reported under the name of the routine they belong to: a
// routine whose steps are split into helper functions still names itself
// in the error report, not the helper. The innermost routine names the
// error, so a routine called from another one keeps its own name.
//
//   void INPUT2(...) { in_routine("INPUT2", [&] { ... }); }
#pragma once

#include <string>
#include <string_view>

#include "io/run_errors.h"

namespace quorvan {

template <class Body>
void in_routine(std::string_view routine, Body&& body) {
  try {
    body();
  } catch (const IoError& e) {
    if (e.named()) throw;
    throw IoError(e.number(), e.where(), std::string(routine), e.detail());
  }
}

}  // namespace quorvan
