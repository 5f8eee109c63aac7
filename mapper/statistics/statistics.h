// Statistics over a map's set of years: per-station means and standard
// deviations, Student t values against zero or against a second set, and the
// one-sided .95 critical value. All values are in normalised units.
#pragma once

#include <array>
#include <cstdint>

#include "mapper/capacities.h"

namespace quorvan {

// Per-station outcome codes of COMPT.
using StationFlags = std::array<std::int32_t, NROWC>;

// Mean and standard deviation per station over every year of the elements,
// in element order; a year in two elements counts twice. IERROR: 0 done,
// 1 the span LASTYR - FIRSTYR + 1 exceeds MAXYRS (nothing set), -y the first
// year y outside FIRSTYR..LASTYR (only station 1 touched).
void AVERAGE(const Recon& RECON, std::int32_t MAXYRS, std::int32_t NOSTA,
             std::int32_t FIRSTYR, std::int32_t LASTYR,
             const std::array<std::int32_t, MAXELEM>& YRSTART,
             const std::array<std::int32_t, MAXELEM>& YRLEN, std::int32_t NSUB,
             StationVector& AVGV, StationVector& SDV, std::int32_t& NYEARS,
             std::int32_t& IERROR);

// t value per station: one-sample on whichever set has years when the other
// has none, else pooled two-sample (set 1 minus set 2). Standard deviations
// of 0 or below that the case uses are set to 0.005 in S1/S2. IFLAG: 0 t
// computed, 1 zero variance (TVAL 1.0E8), -1 too few years (TVAL 0).
void COMPT(const StationVector& A1, const StationVector& A2, StationVector& S1,
           StationVector& S2, const StationVector& E1, const StationVector& E2,
           std::int32_t NOSTA, std::int32_t N1, std::int32_t N2, StationVector& TVAL,
           StationFlags& IFLAG);

// One-sided .95 critical value of Student's t for NDF degrees of freedom.
// With no degrees of freedom nothing can be significant: +infinity.
float SIGT95(std::int32_t NDF);

}  // namespace quorvan
