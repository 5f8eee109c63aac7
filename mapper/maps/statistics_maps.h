// The six maps of the calibration and reconstruction statistics that a pass
// prints when asked, and their title words.
#pragma once

#include "mapper/run.h"

namespace quorvan {

// In print order.
enum class StatisticsMap {
  calibration_mean,
  calibration_sd,
  residual_sd,
  reduction_of_error,
  calibrated_variance,
  mean_residual,
};

// Title words 1 and 4 to 8 of the two sides; words 2 and 3 name the map and
// are set as each map is printed.
void build_calibration_words(const InputData& data, TitleForm& titles);
void build_reconstruction_statistics_words(const InputData& data, TitleForm& titles);

// Prints one map into the print file with the records that place it on its
// page: two maps share a page, or with printer 4 each has its own.
void print_statistics_map(Run& run, StatisticsMap map, const StationVector& values);

}  // namespace quorvan
