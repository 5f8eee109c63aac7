// The fixed unit numbers that all routines share.
#pragma once

#include <cstdint>

namespace quorvan {

inline constexpr std::int32_t SELECTED_YEARS = 3;     // READ.DAT
inline constexpr std::int32_t PRINTER_SETUP_IN = 3;   // a printer set-up file being read
inline constexpr std::int32_t PRINTER_SETUP_OUT = 4;  // a printer set-up file being saved
inline constexpr std::int32_t PRINT_FILE = 7;
inline constexpr std::int32_t ID_FILE = 9;
inline constexpr std::int32_t CALIBRATION_FILE = 10;
inline constexpr std::int32_t STATISTICS_FILE = 11;
inline constexpr std::int32_t RECON_DATA_FILE = 12;
inline constexpr std::int32_t MAP_LAYOUT = 14;
inline constexpr std::int32_t RUN_LOG = 15;
inline constexpr std::int32_t DATA_FILE = 16;
// Entry n of the run's list of BASE files is on unit 16 + n; a file read by
// name is entry 1.
inline constexpr std::int32_t FIRST_BASE_UNIT = 17;

}  // namespace quorvan
