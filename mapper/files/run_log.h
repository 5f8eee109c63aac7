// The run log (unit 15, the scratch file fort15), the driver's records in
// it, and the fatal stop.
#pragma once

#include <cstdint>

#include "io/fixed_text.h"
#include "io/run_errors.h"
#include "io/unit.h"
#include "mapper/run_state.h"
#include "mapper/unit_numbers.h"

namespace quorvan {


// The caller name of every fatal stop.
inline const FixedText<10> PGMNAM{MAIN_ROUTINE};

// Writes "(1H0,'STOP ',A10,'--',A10,'  ERROR FLAG= ',I5)" on `unit` (the
// console when 0 or less) and stops the run with the text "ERROR".
[[noreturn]] void STOPJOB(const FixedText<10>& caller, const FixedText<10>& text,
                          std::int32_t flag, io::Unit unit);

// The driver's records: the separator of 120 hyphens, the map number, the
// elements of the map and the end record.
void log_separator();
void log_map_number(std::int32_t MAPNO);
void log_elements(const MapElements& elements);
void log_end();

}  // namespace quorvan
