// Statements reported under the name of the routine they belong to: a
// routine whose steps are split into helper functions still names itself
// in the error report, not the helper.
//
//   void INPUT2(...) { in_routine("INPUT2", [&] { ... }); }
#pragma once

#include <string>

#include "io/run_errors.h"

namespace quorvan {

template <class Body>
void in_routine(const char* routine, Body&& body) {
  try {
    body();
  } catch (const IoError& e) {
    throw IoError(e.number(), e.where(), std::string(routine), e.detail());
  }
}

}  // namespace quorvan
