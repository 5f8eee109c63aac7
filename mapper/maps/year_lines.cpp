/*
 * Packs a map's year ranges into a flat list and prints that list under its caption.
 * build_year_list makes the entries, year_entries hands out the used part as a view, and
 * write_year_lines picks the formats by kind.
 */
#include "mapper/maps/year_lines.h"

#include <algorithm>
#include <array>

#include "io/statements.h"

namespace quorvan {

// A first year of 1931 with length 30 gives 1931 and -1960; a single year 1975 gives 1975 alone.
// Too many elements still leave the leading ones listed, though the result is false.
bool build_year_list(const MapElements& elements, YearList& YRLIST, std::int32_t& NYRLIST) {
  NYRLIST = 0;
  bool fits = elements.NSUB <= MAXELEM;
  const auto append = [&](std::int32_t entry) {
    if (NYRLIST == MAXYRLIST) {
      fits = false;
      return;
    }
    YRLIST[static_cast<std::size_t>(NYRLIST++)] = entry;
  };
  const std::int32_t n = std::min(elements.NSUB, MAXELEM);
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t first = elements.YRSTART[static_cast<std::size_t>(i)];
    const std::int32_t years = elements.YRLEN[static_cast<std::size_t>(i)];
    append(first);
    if (years > 1) append(-(first + years - 1));
  }
  return fits;
}

std::span<const std::int32_t> year_entries(const YearList& list, std::int32_t n) {
  // The clamp keeps a negative or oversized count from reaching past the array.
  return std::span<const std::int32_t>(list).first(
      static_cast<std::size_t>(std::clamp(n, 0, MAXYRLIST)));
}

namespace {

void write_line(io::Unit unit, const io::FormatText& format, std::int32_t years,
                std::span<const std::int32_t> list) {
  const std::array<io::OutputItem, 2> items{io::item(years), io::elements(list, list.size())};
  io::write_items(unit, format, items);
}

}  // namespace

void write_year_lines(io::Unit unit, const YearLines& lines) {
  switch (lines.kind) {
    case YearLines::Kind::none:
      break;
    case YearLines::Kind::mapped:
      // The first record takes 14 entries and further records 16 each, from the last group of the
      // format. A negated year fills its five columns, so a range reads 1931-1960.
      write_line(unit, "(19X,I4,' YEARS MAPPED:',14I5/(29X,16I5))", lines.years, lines.list);
      break;
    case YearLines::Kind::averaged:
      write_line(unit, "(19X,I4,' YEARS AVERAGED:',14I5/(29X,16I5))", lines.years, lines.list);
      break;
    case YearLines::Kind::difference:
      write_line(unit, "(18X,I4,' YEARS:',16I5/(29X,16I5))", lines.years, lines.list);
      write_line(unit, "(/,18X,'MINUS BASE MAP OF ',I4,' YEARS:',14I5,/(27X,16I5))",
                 lines.base_years, lines.base_list);
      break;
  }
}

}  // namespace quorvan
