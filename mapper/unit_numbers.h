// The fixed units that all routines share.
#pragma once

#include <cstdint>

#include "io/unit.h"

namespace quorvan {

inline constexpr io::Unit SELECTED_YEARS{3};     // READ.DAT
inline constexpr io::Unit PRINTER_SETUP_IN{3};   // a printer set-up file being read
inline constexpr io::Unit PRINTER_SETUP_OUT{4};  // a printer set-up file being saved
inline constexpr io::Unit PRINT_FILE{7};
inline constexpr io::Unit ID_FILE{9};
inline constexpr io::Unit CALIBRATION_FILE{10};
inline constexpr io::Unit STATISTICS_FILE{11};
inline constexpr io::Unit RECON_DATA_FILE{12};
inline constexpr io::Unit MAP_LAYOUT{14};
inline constexpr io::Unit RUN_LOG{15};
inline constexpr io::Unit DATA_FILE{16};

// The unit of entry n (from 1) of the run's list of BASE files; a file read
// by name is entry 1.
constexpr io::Unit base_file_unit(std::int32_t n) { return io::Unit{16 + n}; }

}  // namespace quorvan
