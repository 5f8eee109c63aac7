// The year list of a map and the year lines that print it in the data file
// and the map output file.
#pragma once

#include <cstdint>
#include <span>

#include "io/unit.h"
#include "mapper/run_state.h"

namespace quorvan {

// Per element its first year, then its negated last year when it has more
// than one. Takes at most MAXELEM elements and never writes past the list;
// false when the elements need more entries than it holds.
bool build_year_list(const MapElements& elements, YearList& YRLIST, std::int32_t& NYRLIST);

// Which year lines a map carries, with their counts and lists.
struct YearLines {
  enum class Kind {
    none,
    mapped,      // " YEARS MAPPED:"
    averaged,    // " YEARS AVERAGED:"
    difference,  // " YEARS:", then "MINUS BASE MAP OF"
  };
  Kind kind = Kind::none;
  std::int32_t years = 0;
  std::span<const std::int32_t> list;
  std::int32_t base_years = 0;  // difference only
  std::span<const std::int32_t> base_list;
};

// The first n entries of a year list.
std::span<const std::int32_t> year_entries(const YearList& list, std::int32_t n);

void write_year_lines(io::Unit unit, const YearLines& lines);

}  // namespace quorvan
