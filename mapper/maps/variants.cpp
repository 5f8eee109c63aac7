/*
 * Describes each kind of map as a MapVariant, built on a few helpers that choose its year lines. A
 * variant holds pointers and spans into the run and copies no values or lists, so the run must
 * outlive it and later changes to those arrays show in the drawing. Fields left out keep the
 * defaults of MapVariant, such as the full closing and the significance key.
 */
#include "mapper/maps/variants.h"

namespace quorvan {

namespace {

// NYRLIST counts list entries, not years: a run of several years takes two entries, while NYEARS
// is the number printed before the list.
YearLines own_years(const Run& run, YearLines::Kind kind) {
  return {kind, run.map.NYEARS, year_entries(run.map.YRLIST, run.map.NYRLIST), 0, {}};
}

YearLines base_years(const Run& run) {
  return {YearLines::Kind::mapped, run.base.NBASYRS,
          year_entries(run.base.BYRLIST, run.base.NBYRLST), 0, {}};
}

// Starts from the map's own years and adds the count and list that the second line, for the base,
// needs.
YearLines difference_years(const Run& run) {
  YearLines lines = own_years(run, YearLines::Kind::difference);
  lines.base_years = run.base.NBASYRS;
  lines.base_list = year_entries(run.base.BYRLIST, run.base.NBYRLST);
  return lines;
}

bool averaged_type(const Run& run) { return run.titles.MAPTYPE == MapType::averaged; }
bool difference_type(const Run& run) { return run.titles.MAPTYPE == MapType::difference; }

// A form map carries years and its summary only as an averaged or a
// difference map; any other map type is drawn like a single year.
MapVariant form_variant(const Run& run, const StationVector& values, Heading heading) {
  // For other map types the years stay at kind none and the page closes with nothing, though the
  // t-value pointer is set all the same.
  const bool with_years = averaged_type(run) || difference_type(run);
  YearLines years;
  if (averaged_type(run)) years = own_years(run, YearLines::Kind::averaged);
  if (difference_type(run)) years = difference_years(run);
  return {.values = &values,
          .years = years,
          .heading = heading,
          .second_min_max = true,
          .closing = with_years ? Closing::full : Closing::none,
          .t_values = &run.map.TVAL,
          .form_order = true};
}

}  // namespace

// Years and t values come from the base set but the drawn values from CONV, so the base values
// must stand in CONV when this map is drawn.
MapVariant stored_base_variant(const Run& run) {
  return {.values = &run.map.CONV,
          .years = base_years(run),
          .heading = Heading::base_data,
          .second_min_max = true,
          .t_values = &run.base.BTVAL};
}

// Has neither year lines nor t values, hence no significance key and only a page end.
MapVariant single_year_variant(const Run& run) {
  return {.values = &run.map.CONV,
          .heading = Heading::single_year,
          .significance_key = false,
          .closing = Closing::page_end};
}

MapVariant averaged_variant(const Run& run) {
  return {.values = &run.map.CONV,
          .years = own_years(run, YearLines::Kind::averaged),
          .heading = Heading::averaged,
          .t_values = &run.map.TVAL};
}

// Differs from the stored base in closing with the summary and t-value map only when NDF > 0, and
// in having no second min/max line.
MapVariant base_map_variant(const Run& run) {
  return {.values = &run.map.CONV,
          .years = base_years(run),
          .heading = Heading::base_data,
          .closing = Closing::full_with_df,
          .t_values = &run.base.BTVAL};
}

MapVariant original_data_variant(const Run& run) {
  return {.values = &run.map.CONV,
          .years = own_years(run, YearLines::Kind::mapped),
          .heading = Heading::original_data,
          .closing = Closing::summary_with_df,
          .t_values = &run.map.TVAL};
}

MapVariant difference_variant(const Run& run) {
  return {.values = &run.map.CONV,
          .years = difference_years(run),
          .heading = Heading::differenced,
          .t_values = &run.map.TVAL};
}

MapVariant normal_form_variant(const Run& run) {
  return form_variant(run, run.map.AVGV, Heading::normal_form);
}

// Shares the form layout but draws CONV instead of AVGV. DIFFLG picks the heading, while MAPTYPE
// alone decides the year lines.
MapVariant converted_form_variant(const Run& run) {
  MapVariant k = form_variant(
      run, run.map.CONV,
      run.settings.DIFFLG == Flag::no ? Heading::form_averaged : Heading::form_differenced);
  // A difference map keeps the default false here.
  k.years_after_printed_map = averaged_type(run);
  return k;
}

}  // namespace quorvan
