/*
 * Builds the descriptions that draw_map follows: which values to draw, which year lines, heading
 * and closing records go with them, and which t values may get a map of their own. Each function
 * only reads the run. The values and t values are held as pointers into it, so a variant shows
 * what those arrays hold when it is drawn and must not outlive the run.
 */
#include "mapper/map_variants.h"

namespace quorvan {

namespace {

YearLines own_years(const Run& run, YearLines::Kind kind) {
  return {kind, run.map.NYEARS, year_entries(run.map.YRLIST, run.map.NYRLIST), 0, {}};
}

// Takes the BASE set's years but the plain mapped kind, as no second list is subtracted.
YearLines base_years(const Run& run) {
  return {YearLines::Kind::mapped, run.base.NBASYRS,
          year_entries(run.base.BYRLIST, run.base.NBYRLST), 0, {}};
}

// Starts from the map's own years and adds the BASE set's count and list beside them.
YearLines difference_years(const Run& run) {
  YearLines lines = own_years(run, YearLines::Kind::difference);
  lines.base_years = run.base.NBASYRS;
  lines.base_list = year_entries(run.base.BYRLIST, run.base.NBYRLST);
  return lines;
}

bool averaged_type(const Run& run) { return run.titles.MAPTYPE == "AVG "; }
bool difference_type(const Run& run) { return run.titles.MAPTYPE == "DIFF"; }

// A form map carries years and its summary only as an averaged or a
// difference map; any other map type is drawn like a single year.
MapVariant form_variant(const Run& run, const StationVector& values, Heading heading) {
  MapVariant k;
  k.values = &values;
  if (averaged_type(run)) k.years = own_years(run, YearLines::Kind::averaged);
  if (difference_type(run)) k.years = difference_years(run);
  k.heading = heading;
  k.second_min_max = true;
  // Closing::none also drops the page end, not just the years and summary.
  k.closing = averaged_type(run) || difference_type(run) ? Closing::full : Closing::none;
  k.t_values = &run.map.TVAL;
  k.form_order = true;
  return k;
}

}  // namespace

// CONV must already hold the BASE values in the form to be drawn; only the t values come from the
// BASE set.
MapVariant stored_base_variant(const Run& run) {
  MapVariant k;
  k.values = &run.map.CONV;
  k.years = base_years(run);
  k.heading = Heading::base_data;
  k.second_min_max = true;
  k.t_values = &run.base.BTVAL;
  return k;
}

MapVariant single_year_variant(const Run& run) {
  MapVariant k;
  k.values = &run.map.CONV;
  k.heading = Heading::single_year;
  k.significance_key = false;
  k.closing = Closing::page_end;
  return k;
}

MapVariant averaged_variant(const Run& run) {
  MapVariant k;
  k.values = &run.map.CONV;
  k.years = own_years(run, YearLines::Kind::averaged);
  k.heading = Heading::averaged;
  k.t_values = &run.map.TVAL;
  return k;
}

MapVariant base_map_variant(const Run& run) {
  MapVariant k;
  k.values = &run.map.CONV;
  k.years = base_years(run);
  k.heading = Heading::base_data;
  // With NDF of 0 or less this closing writes no records, whereas summary_with_df still writes the
  // years and the page end.
  k.closing = Closing::full_with_df;
  k.t_values = &run.base.BTVAL;
  return k;
}

MapVariant original_data_variant(const Run& run) {
  MapVariant k;
  k.values = &run.map.CONV;
  k.years = own_years(run, YearLines::Kind::mapped);
  k.heading = Heading::original_data;
  k.closing = Closing::summary_with_df;
  k.t_values = &run.map.TVAL;
  return k;
}

MapVariant difference_variant(const Run& run) {
  MapVariant k;
  k.values = &run.map.CONV;
  k.years = difference_years(run);
  k.heading = Heading::differenced;
  k.t_values = &run.map.TVAL;
  return k;
}

// Draws AVGV without conversion; for a difference map draw_form_maps has first put the differences
// there.
MapVariant normal_form_variant(const Run& run) {
  return form_variant(run, run.map.AVGV, Heading::normal_form);
}

MapVariant converted_form_variant(const Run& run) {
  MapVariant k = form_variant(
      run, run.map.CONV,
      run.settings.DIFFLG == "NO " ? Heading::form_averaged : Heading::form_differenced);
  k.years_after_printed_map = averaged_type(run);
  return k;
}

}  // namespace quorvan
